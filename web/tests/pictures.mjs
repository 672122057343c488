// The browser tests of the page's pictures: decoded in a Web Worker of the page with exactly the
// pixels of the game's own decoder, the page's own decode whenever the worker cannot, bad files
// still refused, and a level's start with no long task of a picture's decode or upload.
// Added to web/tests/run.mjs's list; `h` carries its helpers.
import { GamePage, openBrowser, check, watchLongTasks, watchTraceArrivals } from './game-page.mjs';

// The PNG signature and a header chunk of W x H pixels of the given colour type, then an IDAT
// of `data` and an IEND (CRCs left zero: the game's decoder does not check them, a browser may).
function forgedPng(w, h, colourType, data) {
  const chunk = (type, body) => {
    const out = new Uint8Array(12 + body.length);
    new DataView(out.buffer).setUint32(0, body.length);
    for (let i = 0; i < 4; i++) out[4 + i] = type.charCodeAt(i);
    out.set(body, 8);
    return out;
  };
  const ihdr = new Uint8Array(13);
  const v = new DataView(ihdr.buffer);
  v.setUint32(0, w);
  v.setUint32(4, h);
  ihdr[8] = 8;
  ihdr[9] = colourType;
  const parts = [Uint8Array.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr), chunk('IDAT', Uint8Array.from(data)), chunk('IEND', new Uint8Array(0))];
  return parts.flatMap((p) => [...p]);
}

// Where the game decoded each picture, by path ({in, why}), and its uploads.
async function pictureLines(g, since = 0) {
  const lines = await g.readTrace();
  const decoded = new Map(), uploaded = new Map();
  for (let i = since; i < lines.length; i++) {
    const l = lines[i];
    if (l.ev !== 'picture') continue;
    if (l.action === 'decoded') decoded.set(l.path, { ...l, at: i });
    if (l.action === 'uploaded') uploaded.set(l.path, { ...l, at: i });
  }
  return { decoded, uploaded };
}

const LEVEL1 = ['Levels/new1/1', 'Levels/new1/2'];

// Ways a page may lack the worker's decode; the game then decodes on the page as before.
const WITHOUT_WORKER = [
  { name: 'no OffscreenCanvas', why: /no Worker, OffscreenCanvas or createImageBitmap|no worker/, before: () => { delete window.OffscreenCanvas; } },
  { name: 'no createImageBitmap', why: /no Worker, OffscreenCanvas or createImageBitmap|no worker/, before: () => { delete window.createImageBitmap; } },
  {
    name: 'a worker that fails as it loads',
    why: /worker failed/,
    before: () => {
      const Real = window.Worker;
      window.Worker = function (url, options) {
        if (!/fark-pictures\.js/.test(String(url))) return new Real(url, options);
        return new Real(URL.createObjectURL(new Blob(['throw new Error("broken on purpose")'], { type: 'text/javascript' })));
      };
    },
  },
];

// Files the game must refuse or fail on, whichever decoder would have had them, and show nothing.
const BAD_FILES = [
  { name: 'a header declaring 65535x65535 pixels', bytes: forgedPng(65535, 65535, 2, [0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01]), refused: true },
  { name: 'a good header over damaged pixel data', bytes: forgedPng(64, 64, 2, [0x78, 0x9c, 0xde, 0xad, 0xbe, 0xef, 0x00, 0x11]), refused: false },
  { name: 'not a PNG at all', bytes: [...new TextEncoder().encode('<html>not a picture</html>'.repeat(4))], refused: true },
];

// Level 1 on a page without the worker's decode: decoded on the page, for the expected reason,
// and its first difference takes its tap.
async function withoutWorker(browser, way, gameUrl, skip) {
  const g = await GamePage.open(browser);
  await g.page.evaluateOnNewDocument(way.before);
  await g.load(gameUrl());
  if (!(await g.hasHook())) skip('this build has no window.farkTestTarget');
  await g.levelReady();
  const { decoded } = await pictureLines(g);
  for (const path of LEVEL1) {
    const line = decoded.get(path);
    check(line, `${way.name}: no trace line for ${path}`);
    check(line.in === 'page' && way.why.test(line.why || ''), `${way.name}: ${path} was not decoded on the page for the expected reason: ${JSON.stringify(line)}`);
  }
  // And the level plays: its first difference takes its tap.
  const since = g.mark();
  await g.tap('diff upper 1', 'Area1');
  await g.waitFor({ ev: 'sound', source: 'finds' }, { since, seconds: 30 });
  check(g.pageErrors.length === 0, `${way.name}: page errors: ${g.pageErrors.join('; ')}`);
}

export function pictureTests(h) {
  const { inBrowser, openGame, gameUrl, skip } = h;
  return [
    {
      name: 'pictures-same-pixels',
      what: "the page's picture worker gives exactly the game's own decoder's pixels; pictures it cannot give exactly, and bad files, the page handles itself",
      run: inBrowser(async (browser) => {
        const g = await openGame(browser);
        await g.levelReady();
        if (!(await g.frame.evaluate(() => typeof window.farkTestPicture === 'function'))) skip('this build has no window.farkTestPicture');
        const compare = async (path) => {
          const started = await g.frame.evaluate((p) => window.farkTestPicture(`compare ${p}`), path);
          check(started.ok, `compare ${path}: ${started.error}`);
          const got = await g.until(async () => {
            const r = await g.frame.evaluate(() => window.farkTestPicture('compared'));
            return r.done ? r : null;
          }, 60, `the worker's decode of ${path}`);
          if (!got.worker) return { ...got, same: null };
          // Byte for byte, in the page (18 MB each for a level picture).
          const same = await g.frame.evaluate(() => {
            const a = Module.FS.readFile('/tmp/fark-here.rgba'), b = Module.FS.readFile('/tmp/fark-worker.rgba');
            if (a.length !== b.length) return { equal: false, where: `${a.length} bytes against ${b.length}` };
            for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return { equal: false, where: `byte ${i}: ${a[i]} here, ${b[i]} in the worker` };
            return { equal: true, bytes: a.length };
          });
          return { ...got, same };
        };
        // Opaque palette pictures as the site has them: a level's and the full-screen background.
        for (const path of [...LEVEL1, 'UI/background']) {
          const r = await compare(path);
          check(r.worker, `the worker did not decode ${path}: ${r.why}`);
          check(r.here && r.here.width === r.worker.width && r.here.height === r.worker.height, `${path}: ${JSON.stringify(r.here)} decoded here, ${JSON.stringify(r.worker)} in the worker`);
          check(r.same.equal, `${path}: the worker's pixels differ from the game's own decoder's at ${r.same.where}`);
        }
        // A picture with transparency: a canvas would change its see-through pixels' colours, so
        // the worker leaves it to the page.
        const clear = await compare('UI/tutorial_mask');
        check(!clear.worker && /transparency/.test(clear.why), `the worker took UI/tutorial_mask (with transparency): ${JSON.stringify(clear)}`);
        // Bad files, preloaded as a scene would: refused before any decoder sees them (the size
        // limit), or failed by both decoders; never a picture, never a hang.
        for (const [i, bad] of BAD_FILES.entries()) {
          const path = `UI/forged${i}`;
          const since = g.mark();
          await g.frame.evaluate((p, bytes) => Module.FS.writeFile(`/assets/${p}.png`, Uint8Array.from(bytes)), path, bad.bytes);
          await g.frame.evaluate((p) => window.farkTestPicture(`preload ${p}`), path);
          const done = await g.until(async () => {
            const r = await g.frame.evaluate((p) => window.farkTestPicture(`preloaded ${p}`), path);
            return r.ready ? r : null;
          }, 60, `the preload of ${bad.name}`);
          check(!done.picture, `${bad.name} gave a picture`);
          const line = (await pictureLines(g, since)).decoded.get(path);
          check(line, `no trace line for ${bad.name}`);
          if (bad.refused) check(line.in === 'page' && /may take/.test(line.why || ''), `${bad.name} was not refused before decoding: ${JSON.stringify(line)}`);
          const said = g.consoleLines.filter((t) => t.includes(path));
          check(said.some((t) => (bad.refused ? /picture refused/ : /picture (refused|unreadable)/).test(t)), `${bad.name}: no message saying why (${said.join(' | ') || 'nothing'})`);
        }
      }),
    },
    {
      name: 'pictures-without-worker',
      what: "without a worker's decode (no OffscreenCanvas, no createImageBitmap, a worker that fails) the page decodes level 1's pictures itself and the level plays",
      run: inBrowser(async () => {
        // Each in a browser of its own: a second visit would open on the menu, not on level 1.
        for (const way of WITHOUT_WORKER) {
          const browser = await openBrowser();
          try {
            await withoutWorker(browser, way, gameUrl, skip);
          } finally {
            await browser.close();
          }
        }
      }),
    },
    {
      name: 'pictures-off-thread',
      what: "level 1's pictures are decoded in the page's worker and uploaded in stripes: no long task of a picture's decode or upload, touches answered meanwhile (a phone's slower CPU)",
      run: inBrowser(async (browser) => {
        const g = await GamePage.open(browser);
        await g.page.evaluateOnNewDocument(watchLongTasks);
        await g.page.evaluateOnNewDocument(watchTraceArrivals);
        // Lighthouse's phone: four times slower, which a level picture's decode and upload on
        // the page would make tasks of well over 100 ms each.
        await g.cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
        await g.load(gameUrl());
        if (!(await g.hasHook())) skip('this build has no window.farkTestTarget');
        check(await g.frame.evaluate(() => Array.isArray(window.farkLongTasks)), 'this browser reports no long tasks');
        // Touches in a corner while the level's pictures come in, until both are uploaded.
        const corner = await g.toPage({ x: 4, y: 4 });
        const answers = [];
        const uploadedBoth = async () => {
          const { uploaded } = await pictureLines(g);
          return LEVEL1.every((p) => uploaded.has(p));
        };
        const giveUp = Date.now() + 120000;
        while (!(await uploadedBoth()) && Date.now() < giveUp) {
          const mark = g.mark();
          const sent = await g.frame.evaluate(() => performance.now());
          await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: corner.x, y: corner.y, id: 9 }] });
          const down = await g.waitFor({ ev: 'input', kind: 'down' }, { since: mark, seconds: 30 });
          answers.push({ sent, answered: await g.frame.evaluate((k) => window.farkTraceAt[k], down.at) });
          await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
          await new Promise((r) => setTimeout(r, 30));
        }
        await g.levelReady();
        await g.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
        const { decoded, uploaded } = await pictureLines(g);
        const at = await g.frame.evaluate(() => window.farkTraceAt);
        const tasks = await g.frame.evaluate(() => window.farkLongTasks);
        const taskAt = (t) => tasks.find((k) => k.start <= t && t <= k.start + k.duration);
        let longest = 0;
        for (const path of LEVEL1) {
          const d = decoded.get(path), u = uploaded.get(path);
          check(d && d.in === 'worker', `${path} was not decoded in the worker: ${JSON.stringify(d)}`);
          check(u, `${path}'s texture was not uploaded ahead of its showing`);
          check(u.stripes >= 2, `${path}'s texture went up in one piece: ${JSON.stringify(u)}`);
          // The tasks in which the page took the pixels in and uploaded the last stripe.
          for (const line of [d, u]) {
            const task = taskAt(at[line.at]);
            longest = Math.max(longest, task ? task.duration : 0);
            check(!task || task.duration < 250, `a task of ${task && task.duration.toFixed(0)} ms took in or uploaded ${path} (${JSON.stringify(line)})`);
          }
        }
        // Every touch answered, the slowest within a generous bound for a slowed, shared machine.
        const waits = answers.map((a) => a.answered - a.sent);
        console.log(`figures: level 1's pictures at 4x slower CPU: ${waits.length} touches, the slowest answered in ${Math.round(Math.max(0, ...waits))} ms; longest task taking in or uploading a picture ${Math.round(longest)} ms; stripes ${LEVEL1.map((p) => `${uploaded.get(p).stripes} over ${uploaded.get(p).frames} frames`).join(', ')}`);
        check(waits.length >= 1, 'no touch was made while the pictures came in');
        check(Math.max(...waits) < 600, `a touch waited ${Math.max(...waits).toFixed(0)} ms while the pictures came in`);
      }),
    },
  ];
}

