// The web build's tests: the static server, the site's files, and the game in Debian's headless
// Chromium at a phone's size, played by touch.
//   node web/tests/run.mjs --site URL --dir SITE_DIR --outer URL [--only NAME[,NAME]]
// --site is the game's page as the server serves it (http://localhost:PORT/), --dir the folder
// served there, --outer a page of another origin that embeds a page in an iframe
// (web/tests/outer/). Each browser test gets a browser with an empty profile. The closing line
// is "N passed, N failed, N skipped"; the exit status is 1 when a test failed.
import { promises as fs } from 'node:fs';
import { request } from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { makeServer, listen, acceptedEncodings, resolveInside, SentBytes } from '../serve.mjs';
import { GamePage, openBrowser, chromiumPath, check, TestFailure, PHONE, watchLongTasks, watchTraceArrivals } from './game-page.mjs';

const MB = 1000 * 1000;
const KiB = 1024;
const LIMITS = {
  beforeLevel1: 3 * MB, // over the wire until level 1 takes taps
  perLevel: 0.6 * MB, // each further level
  file: 512 * KiB, // every file but the wasm
  heapPeak: 400 * MB, // the WebAssembly heap over 20 levels and a daily puzzle
};
const DAILY_DATE = '2027-01-04';
// The day as each language writes it, as the desktop's ICU writes it too.
const DATES = [
  ['English', 'January 2, 2027'],
  ['Turkish', '2 Ocak 2027'],
  ['German', '2. Januar 2027'],
  ['Japanese', '2027年1月2日'],
  ['Korean', '2027년 1월 2일'],
  ['Arabic', '٢ يناير ٢٠٢٧'],
];
// The digits each offered language writes its numbers with, as the desktop's ICU gives them.
const DIGITS = [
  'English', 'Turkish', 'German', 'French', 'Spanish', 'Portuguese', 'Italian', 'Russian', 'Japanese', 'Korean',
  'ChineseSimplified', 'ChineseTraditional', 'Arabic',
].map((language) => [language, language === 'Arabic' ? '٠١٢٣٤٥٦٧٨٩' : '0123456789']);
// The day each language's calendar starts its week on (0 Monday to 6 Sunday), as the desktop's
// ICU gives it for the language's likeliest region.
const WEEK_STARTS = [
  ['English', 6], ['Turkish', 0], ['German', 0], ['French', 0], ['Spanish', 0], ['Portuguese', 6], ['Italian', 0],
  ['Russian', 0], ['Japanese', 6], ['Korean', 6], ['ChineseSimplified', 0], ['ChineseTraditional', 6], ['Arabic', 5],
];
// Words no line of the tutorial's pages may break inside; none for spaced text.
const UNBROKEN_WORDS = {
  English: [],
  Japanese: ['見回せます', 'ドラッグ', 'ズーム', '見つけよう', 'タップ', 'ヒント', '動画', '時間内に', '違い'],
  ChineseSimplified: ['放大', '拖动', '查看', '四周', '点击', '标记', '位置', '时间', '结束', '视频', '提示'],
  ChineseTraditional: ['放大', '拖動', '查看', '四周', '點擊', '標記', '位置', '時間', '結束', '影片', '提示'],
};

const args = {};
for (let i = 2; i < process.argv.length; i++) {
  const m = /^--(site|dir|outer|only)(?:=(.*))?$/.exec(process.argv[i]);
  if (!m) {
    console.error(`run.mjs: unknown argument ${process.argv[i]}`);
    process.exit(2);
  }
  args[m[1]] = m[2] ?? process.argv[++i];
}
const site = args.site ? new URL(args.site) : null;
const siteDir = args.dir ? path.resolve(args.dir) : null;
const only = args.only ? new Set(args.only.split(',')) : null;
const figures = {}; // what the tests measured, printed at the end

class Skip extends Error {}
const skip = (why) => {
  throw new Skip(why);
};

function gameUrl(params = {}, base = site) {
  const u = new URL(base);
  u.searchParams.set('trace', '1');
  for (const [k, v] of Object.entries(params)) u.searchParams.set(k, v);
  return u.href;
}

function get(port, urlPath, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path: urlPath, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, statusMessage: res.statusMessage, headers: res.headers, rawHeaders: res.rawHeaders, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

async function walk(dir) {
  const out = [];
  for (const e of await fs.readdir(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) out.push(...(await walk(p)));
    else if (e.isFile()) out.push(p);
  }
  return out;
}

// A browser test: needs Chromium, the site, and the game's test hook.
function inBrowser(fn) {
  return async () => {
    if (!chromiumPath()) skip('no Chromium (apt-get install chromium)');
    if (!site) skip('no site to test (--site)');
    const browser = await openBrowser();
    try {
      await fn(browser);
    } finally {
      await browser.close();
    }
  };
}

async function openGame(browser, params = {}, { needHook = true, ...options } = {}) {
  const g = await GamePage.open(browser, options);
  await g.load(gameUrl(params));
  if (needHook && !(await g.hasHook())) skip('this build has no window.farkTestTarget (link web/tests/hooks/TestTargets.cpp into the web build)');
  return g;
}

// After a win: the rating dialog of the first wins is left for later, then "next".
async function nextLevel(g) {
  const since = g.mark();
  const review = await g.until(
    async () => ((await g.target('object ReviewLaterButton')).ok ? 'review' : (await g.target('object WinNextButton')).ok ? 'next' : null),
    60,
    'the win menu',
  );
  if (review === 'review') await g.tap('object ReviewLaterButton', 'ReviewLaterButton');
  await g.tap('object WinNextButton', 'WinNextButton');
  return since;
}

// From a level to the menu: pause, leave, yes.
async function leaveToMenu(g) {
  const since = g.mark();
  await g.tap('object PauseButton', 'PauseButton');
  await g.tap('object PauseLeaveButton', 'PauseLeaveButton');
  await g.tap('object LeaveYesButton', 'LeaveYesButton');
  await g.waitFor({ ev: 'scene', action: 'loaded', index: 1 }, { since, seconds: 60 });
}

// From the menu to level N through the level menu's first page.
async function openLevelFromMenu(g, n) {
  await g.tapUntil('object PlayButton', 'PlayButton', async () => (await g.target(`object ${n}`)).ok);
  const since = g.mark();
  await g.tap(`object ${n}`, String(n));
  await g.levelReady(since);
}

const tests = [
  {
    name: 'server',
    what: 'the static server: precompressed twins, types, paths kept inside its folder',
    async run() {
      const dir = await fs.mkdtemp('/tmp/fark-serve-');
      try {
        await fs.mkdir(path.join(dir, 'sub'));
        await fs.writeFile(path.join(dir, 'index.html'), '<!doctype html><title>t</title>');
        await fs.writeFile(path.join(dir, 'game.wasm'), Buffer.alloc(3000, 7));
        await fs.writeFile(path.join(dir, 'game.wasm.br'), zlib.brotliCompressSync(Buffer.alloc(3000, 7)));
        await fs.writeFile(path.join(dir, 'game.wasm.gz'), zlib.gzipSync(Buffer.alloc(3000, 7)));
        await fs.writeFile(path.join(dir, 'levels.txt'), '1 2 3\n');
        await fs.writeFile(path.join(dir, 'levels.txt.gz'), zlib.gzipSync('1 2 3\n'));
        await fs.writeFile(path.join(dir, 'manifest.webmanifest'), '{}');
        await fs.writeFile(path.join(dir, 'sub', 'index.html'), 'sub');
        await fs.writeFile(path.join(path.dirname(dir), path.basename(dir) + '-secret.txt'), 'secret');
        const server = makeServer(dir);
        const port = await listen(server, 0);
        try {
          const cases = [
            // path, Accept-Encoding, status, Content-Type, Content-Encoding, body check
            ['/', '', 200, 'text/html; charset=utf-8', undefined, (b) => b.toString().startsWith('<!doctype')],
            ['/game.wasm', 'gzip, deflate, br', 200, 'application/wasm', 'br', (b) => zlib.brotliDecompressSync(b).length === 3000],
            ['/game.wasm', 'gzip', 200, 'application/wasm', 'gzip', (b) => zlib.gunzipSync(b).length === 3000],
            ['/game.wasm', 'br;q=0, gzip;q=0.5', 200, 'application/wasm', 'gzip', () => true],
            ['/game.wasm', 'identity', 200, 'application/wasm', undefined, (b) => b.length === 3000],
            ['/game.wasm', '', 200, 'application/wasm', undefined, (b) => b.length === 3000],
            ['/levels.txt', 'br, gzip', 200, 'text/plain; charset=utf-8', 'gzip', (b) => zlib.gunzipSync(b).toString() === '1 2 3\n'],
            ['/manifest.webmanifest', 'br', 200, 'application/manifest+json', undefined, () => true],
            ['/sub/', '', 200, 'text/html; charset=utf-8', undefined, (b) => b.toString() === 'sub'],
            ['/sub', '', 301, undefined, undefined, () => true],
            ['/missing.js', '', 404, undefined, undefined, () => true],
            [`/../${path.basename(dir)}-secret.txt`, '', 404, undefined, undefined, (b) => !b.includes('secret')],
            [`/%2e%2e/${path.basename(dir)}-secret.txt`, '', 404, undefined, undefined, (b) => !b.includes('secret')],
            [`/..%2f${path.basename(dir)}-secret.txt`, '', 404, undefined, undefined, (b) => !b.includes('secret')],
            ['/%00', '', 400, undefined, undefined, () => true],
            ['/..%5c..%5cetc%5cpasswd', '', 400, undefined, undefined, () => true],
            ['/%E0%A4%A', '', 400, undefined, undefined, () => true],
          ];
          for (const [p, enc, status, type, encoding, body] of cases) {
            const r = await get(port, p, enc ? { 'Accept-Encoding': enc } : {});
            const what = `GET ${p} (Accept-Encoding: ${enc || 'none'})`;
            check(r.status === status, `${what}: status ${r.status}, want ${status}`);
            if (type) check(r.headers['content-type'] === type, `${what}: Content-Type ${r.headers['content-type']}, want ${type}`);
            check(r.headers['content-encoding'] === encoding, `${what}: Content-Encoding ${r.headers['content-encoding']}, want ${encoding}`);
            if (status === 200) check(r.headers.vary === 'Accept-Encoding', `${what}: no Vary: Accept-Encoding`);
            check(body(r.body), `${what}: wrong body`);
          }
          check(acceptedEncodings('*').map((e) => e[0]).join() === 'br,gzip', '"*" accepts every encoding');
          check(acceptedEncodings('br;q=0.1, gzip;q=0.9')[0][0] === 'gzip', 'the higher q wins');
          check(resolveInside('/site', '/a/../../etc/passwd') === '/site/etc/passwd', '".." stops at the root');
        } finally {
          server.close();
        }
        // The server's own count of what it sent: each answer whole, headers and all, by path,
        // a path asked twice counted twice.
        const sent = new SentBytes();
        const counting = makeServer(dir, { sent });
        const countingPort = await listen(counting, 0);
        try {
          // The server counts an answer once its last byte has left, which may come a moment
          // after the client has read it.
          const counted = async (bytes) => {
            for (let i = 0; i < 200 && sent.total < bytes; i++) await new Promise((r) => setTimeout(r, 10));
          };
          const wire = [];
          const asked = [['/game.wasm', 'br'], ['/game.wasm', 'gzip'], ['/levels.txt', ''], ['/missing.js', '']];
          for (const [p, enc] of asked) {
            const r = await get(countingPort, p, enc ? { 'Accept-Encoding': enc } : {});
            // What reached us: the status line and headers as Node parsed them, and the body.
            const head = `HTTP/1.1 ${r.status} ${r.statusMessage}\r\n` + r.rawHeaders.map((h, i) => (i % 2 ? `${h}\r\n` : `${h}: `)).join('') + '\r\n';
            wire.push([p, Buffer.byteLength(head) + r.body.length]);
          }
          await counted(wire.reduce((t, [, n]) => t + n, 0));
          const want = new Map();
          for (const [p, n] of wire) want.set(p, (want.get(p) || 0) + n);
          for (const [p, n] of want) check(sent.byPath.get(p) === n, `the server counted ${sent.byPath.get(p)} bytes sent for ${p}, ${n} arrived`);
          check(sent.total === wire.reduce((t, [, n]) => t + n, 0), `the server's total ${sent.total} is not the sum of its answers`);
          const before = sent.snapshot();
          await get(countingPort, '/levels.txt');
          await counted(wire.reduce((t, [, n]) => t + n, 0) + wire[2][1]);
          const since = sent.since(before);
          check(since.size === 1 && since.get('/levels.txt') === wire[2][1], `since a snapshot: ${JSON.stringify([...since])}`);
        } finally {
          counting.close();
        }
      } finally {
        await fs.rm(dir, { recursive: true, force: true });
        await fs.rm(path.join(path.dirname(dir), path.basename(dir) + '-secret.txt'), { force: true });
      }
    },
  },
  {
    name: 'files',
    what: 'the site: every file but the wasm at most 512 KiB, the text files precompressed, the manifest and its icons',
    async run() {
      if (!siteDir) skip('no site folder (--dir)');
      const files = await walk(siteDir);
      check(files.some((f) => f.endsWith('.wasm')), `no .wasm in ${siteDir}`);
      const sizes = await Promise.all(files.map(async (f) => [path.relative(siteDir, f), (await fs.stat(f)).size]));
      const big = sizes.filter(([f, n]) => !/\.wasm(\.br|\.gz)?$/.test(f) && n > LIMITS.file);
      check(big.length === 0, `files over 512 KiB: ${big.map(([f, n]) => `${f} ${(n / KiB).toFixed(0)} KiB`).join(', ')}`);
      figures.largestFile = sizes.filter(([f]) => !/\.wasm/.test(f)).sort((a, b) => b[1] - a[1])[0];
      figures.wasm = sizes.filter(([f]) => /\.wasm/.test(f));
      // Text-like files of any size worth it travel compressed.
      const names = new Set(sizes.map(([f]) => f));
      const plain = sizes.filter(([f, n]) => /\.(js|wasm|html|txt|json|css)$/.test(f) && n > 4 * KiB && !names.has(f + '.br') && !names.has(f + '.gz'));
      check(plain.length === 0, `no precompressed twin for ${plain.map(([f]) => f).join(', ')}`);
      const manifest = JSON.parse(await fs.readFile(path.join(siteDir, 'manifest.webmanifest'), 'utf8'));
      for (const size of [192, 512]) {
        const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
        check(icon, `the manifest has no ${size} px icon`);
        const png = await fs.readFile(path.join(siteDir, icon.src));
        check(png.readUInt32BE(16) === size && png.readUInt32BE(20) === size, `${icon.src} is not ${size}x${size}`);
      }
      await fs.access(path.join(siteDir, 'sw.js'));
    },
  },
  {
    name: 'installable',
    what: 'the browser finds no installability errors and reads the manifest',
    run: inBrowser(async (browser) => {
      const g = await GamePage.open(browser);
      await g.load(gameUrl());
      const { installabilityErrors } = await g.cdp.send('Page.getInstallabilityErrors');
      check(installabilityErrors.length === 0, `installability errors: ${JSON.stringify(installabilityErrors)}`);
      const { errors, data } = await g.cdp.send('Page.getAppManifest');
      check(errors.length === 0, `manifest errors: ${JSON.stringify(errors)}`);
      const m = JSON.parse(data);
      check(m.name === 'Fark' && m.short_name && /standalone|fullscreen/.test(m.display) && /portrait/.test(m.orientation), `manifest fields: ${data}`);
    }),
  },
  {
    name: 'tutorial-win',
    what: "level 1 by touch: the tutorial's pages, its guided finds, the win, stored",
    run: inBrowser(async (browser) => {
      const g = await openGame(browser);
      await g.levelReady();
      await g.waitFor({ ev: 'active', object: 'TutorialPages', active: true });
      const since = await g.winLevel({ tutorialPages: true });
      await g.waitFor({ ev: 'analytics', name: 'level_complete', params: { level_index: 1 } }, { since });
      await g.waitFor({ ev: 'pref', key: '1passed', value: '1' }, { since });
      check((await g.seenSince({ ev: 'error' }, 0)).length === 0, `the game reported errors: ${JSON.stringify(await g.seenSince({ ev: 'error' }, 0))}`);
      check(g.pageErrors.length === 0, `page errors: ${g.pageErrors.join('; ')}`);
      // Every sound the level played was heard: none refused (the site's Ogg files once were, as no WAV).
      const refused = g.consoleLines.filter((l) => /cannot be played: skipped/.test(l));
      check(refused.length === 0, `sounds refused: ${refused.join('; ')}`);
    }),
  },
  {
    name: 'pinch',
    what: 'a pinch on one picture zooms both, the same way',
    run: inBrowser(async (browser) => {
      const g = await openGame(browser);
      await g.levelReady();
      const before = await g.settledTarget('diff upper 1');
      check(before.zoom && before.zoom[0] > 0 && before.zoom[1] > 0, `no camera zoom in the hook's answer: ${JSON.stringify(before)}`);
      const centre = await g.toPage(await g.target('picture upper 0 0'), before.screen);
      const tapsBefore = (await g.seenSince({ ev: 'tap' }, 0)).length;
      await g.pinch(centre, 60, 260);
      const after = await g.until(
        async () => {
          const t = await g.target('diff upper 1');
          return t.zoom && t.zoom[0] < before.zoom[0] * 0.9 ? t : null;
        },
        30,
        'the upper camera to zoom in',
      );
      check(Math.abs(after.zoom[0] - after.zoom[1]) < 1e-3 * after.zoom[0], `the pictures zoomed apart: ${after.zoom}`);
      check((await g.seenSince({ ev: 'tap' }, 0)).length === tapsBefore, 'the pinch was taken for a tap');
      // A pinch the other way zooms back out, again both.
      await g.pinch(centre, 260, 40);
      const out = await g.until(
        async () => {
          const t = await g.target('diff upper 1');
          return t.zoom[0] > after.zoom[0] * 1.1 ? t : null;
        },
        30,
        'the cameras to zoom out',
      );
      check(Math.abs(out.zoom[0] - out.zoom[1]) < 1e-3 * out.zoom[0], `the pictures zoomed apart: ${out.zoom}`);
    }),
  },
  {
    name: 'turn-to-landscape',
    what: "a level fills a tall phone's page; turned sideways the screen takes the wide shape, finds still count, and turning back restores the tall one",
    run: inBrowser(async (browser) => {
      const g = await openGame(browser);
      await g.levelReady();
      // From the first frame the screen has the page's shape (no bands above and below).
      const first = await g.settledTarget('diff upper 1');
      const pageShape = PHONE.height / PHONE.width;
      check(first.screen && Math.abs(first.screen[1] / first.screen[0] - pageShape) < 0.01,
        `the screen ${JSON.stringify(first.screen)} does not have the page's shape (${PHONE.width}x${PHONE.height})`);
      const turned = g.mark();
      await g.page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: true });
      const wide = await g.waitFor({ ev: 'screen' }, { since: turned, seconds: 60 });
      check(wide.width > wide.height, `the screen after the turn is ${wide.width}x${wide.height}`);
      const t = await g.settledTarget('diff upper 1');
      check(t.screen && t.screen[0] === wide.width && t.screen[1] === wide.height, `the hook's screen ${JSON.stringify(t.screen)} is not the turned one`);
      const found = g.mark();
      await g.tap('diff upper 1', 'Area1');
      await g.waitFor({ ev: 'sound', source: 'finds' }, { since: found, seconds: 30 });
      const back = g.mark();
      await g.page.setViewport(PHONE);
      const tall = await g.waitFor({ ev: 'screen' }, { since: back, seconds: 60 });
      check(tall.height > tall.width, `the screen after turning back is ${tall.width}x${tall.height}`);
      check((await g.seenSince({ ev: 'error' }, 0)).length === 0, `the game reported errors: ${JSON.stringify(await g.seenSince({ ev: 'error' }, 0))}`);
      check(g.pageErrors.length === 0, `page errors: ${g.pageErrors.join('; ')}`);
    }),
  },
  {
    name: 'browser-text',
    what: "the browser's Intl writes each language's dates and digits, starts its week, and finds where the labels' lines may break",
    run: inBrowser(async (browser) => {
      const g = await openGame(browser);
      const ask = (query) => g.frame.evaluate((q) => window.farkTestTarget(q), query);
      for (const [language, want] of DATES) {
        const got = await ask(`date 2027 1 2 ${language}`);
        check(got.ok && got.text === want, `${language}: the day is ${JSON.stringify(got)}, not "${want}"`);
      }
      for (const [language, want] of WEEK_STARTS) {
        const got = await ask(`weekstart ${language}`);
        check(got.ok && got.first === want, `${language}: the calendar's week starts on day ${JSON.stringify(got)}, not ${want} (0 Monday to 6 Sunday)`);
      }
      for (const [language, want] of DIGITS) {
        const got = await ask(`digits ${language}`);
        check(got.ok && got.text === want, `${language}: the digits are ${JSON.stringify(got)}, not "${want}"`);
      }
      for (const [language, words] of Object.entries(UNBROKEN_WORDS)) {
        for (let page = 1; page <= 4; page++) {
          const got = await ask(`breaks ${language} tutorial.page${page}`);
          check(got.ok && Array.isArray(got.breaks), `${language} page ${page}: ${JSON.stringify(got)}`);
          const bytes = Buffer.from(got.text, 'utf8');
          check(got.breaks.length > 0, `${language} page ${page} has nowhere to break: ${got.text}`);
          for (const b of got.breaks) check(b > 0 && b < bytes.length, `${language} page ${page}: a break at byte ${b} of ${bytes.length}`);
          if (!words.length) {
            // Spaced text breaks at its spaces, and at every one of them.
            const spaces = [...got.text.matchAll(/ (?=\S)/g)].map((m) => Buffer.byteLength(got.text.slice(0, m.index + 1)));
            check(JSON.stringify(got.breaks) === JSON.stringify(spaces), `${language} page ${page}: breaks ${got.breaks}, spaces ${spaces}`);
          }
          for (const word of words) {
            const w = Buffer.from(word, 'utf8');
            for (let at = bytes.indexOf(w); at >= 0; at = bytes.indexOf(w, at + 1)) {
              const inside = got.breaks.filter((b) => b > at && b < at + w.length);
              check(inside.length === 0, `${language} page ${page} may break inside "${word}": ${got.text}`);
            }
          }
        }
      }
    }),
  },
  {
    name: 'text-without-segmenter',
    what: 'a browser without Intl.Segmenter still breaks lines: spaced text at its spaces, CJK between characters, never before a closing mark',
    run: inBrowser(async (browser) => {
      const g = await GamePage.open(browser);
      // Before any of the page's code runs, as in a browser that never had it.
      await g.page.evaluateOnNewDocument(() => {
        if (typeof Intl !== 'undefined') delete Intl.Segmenter;
      });
      await g.load(gameUrl());
      if (!(await g.hasHook())) skip('this build has no window.farkTestTarget');
      check(await g.frame.evaluate(() => typeof Intl.Segmenter === 'undefined'), 'Intl.Segmenter is still there');
      const ask = (query) => g.frame.evaluate((q) => window.farkTestTarget(q), query);
      const CLOSING = /^[、。」』！）,:;？ー]/u;
      for (const language of ['English', 'German', 'Japanese', 'ChineseSimplified']) {
        for (let page = 1; page <= 4; page++) {
          const got = await ask(`breaks ${language} tutorial.page${page}`);
          check(got.ok && Array.isArray(got.breaks), `${language} page ${page}: ${JSON.stringify(got)}`);
          const bytes = Buffer.from(got.text, 'utf8');
          check(got.breaks.length > 0, `${language} page ${page} has nowhere to break without the segmenter: ${got.text}`);
          for (const b of got.breaks) {
            check(b > 0 && b < bytes.length, `${language} page ${page}: a break at byte ${b} of ${bytes.length}`);
            // On a character's first byte, never inside one.
            check((bytes[b] & 0xc0) !== 0x80, `${language} page ${page}: a break inside a character at byte ${b}`);
            const after = bytes.subarray(b).toString('utf8');
            check(!CLOSING.test(after), `${language} page ${page}: a line would begin with "${after[0]}": ${got.text}`);
          }
          if (language === 'English' || language === 'German') {
            const spaces = [...got.text.matchAll(/ (?=\S)/g)].map((m) => Buffer.byteLength(got.text.slice(0, m.index + 1)));
            check(JSON.stringify(got.breaks) === JSON.stringify(spaces), `${language} page ${page}: breaks ${got.breaks}, spaces ${spaces}`);
          } else {
            // Unspaced text breaks between characters, not only at its few spaces.
            const spaces = (got.text.match(/ /g) || []).length;
            check(got.breaks.length > spaces + 3, `${language} page ${page}: only ${got.breaks.length} breaks: ${got.text}`);
          }
        }
      }
    }),
  },
  {
    name: 'daily-off-thread',
    what: "the daily level is made off the page's thread: no long task and touches answered while it is made",
    run: inBrowser(async (browser) => {
      const g = await GamePage.open(browser);
      await g.page.evaluateOnNewDocument(watchLongTasks);
      await g.page.evaluateOnNewDocument(watchTraceArrivals);
      await g.load(gameUrl({ date: DAILY_DATE }));
      if (!(await g.hasHook())) skip('this build has no window.farkTestTarget');
      check(await g.frame.evaluate(() => Array.isArray(window.farkLongTasks)), 'this browser reports no long tasks');
      await g.levelReady();
      await leaveToMenu(g);
      const since = g.mark();
      await g.tapUntil('object DailyButton', 'DailyButton', async () => (await g.seenSince({ ev: 'daily', action: 'start' }, since)).length > 0, 120);
      const start = await g.waitFor({ ev: 'daily', action: 'start', date: DAILY_DATE }, { since });
      const startedAt = await g.frame.evaluate((i) => window.farkTraceAt[i], start.at);
      // Touches in a corner no button of the loading screen holds, while the level is made.
      const corner = await g.toPage({ x: 4, y: 4 });
      const answers = [];
      let made = null;
      const giveUp = Date.now() + 120000;
      while (!made && Date.now() < giveUp) {
        const mark = g.mark();
        const sent = Date.now();
        await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: corner.x, y: corner.y, id: 9 }] });
        const down = await g.waitFor({ ev: 'input', kind: 'down' }, { since: mark, seconds: 30 });
        // The touch was sent on the test's wall clock, which the page's timeOrigin shares.
        answers.push((await g.frame.evaluate((k) => performance.timeOrigin + window.farkTraceAt[k], down.at)) - sent);
        await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        made = (await g.seenSince({ ev: 'daily', action: 'made' }, since))[0] || null;
        await new Promise((r) => setTimeout(r, 30));
      }
      check(made, 'the daily level was not made');
      // With its place in the trace, which seenSince does not give.
      made = await g.waitFor({ ev: 'daily', action: 'made' }, { since });
      check(made.in === 'worker', `the daily level was made on the page, not in its worker (${JSON.stringify(made)})`);
      const madeAt = await g.frame.evaluate((i) => window.farkTraceAt[i], made.at);
      const tasks = await g.frame.evaluate(() => window.farkLongTasks);
      check(Number.isFinite(startedAt) && Number.isFinite(madeAt) && madeAt > startedAt, `no time for the daily's making (${startedAt} to ${madeAt})`);
      const during = tasks.filter((t) => t.start + t.duration > startedAt && t.start < madeAt);
      figures.dailyMaking = { ms: Math.round(madeAt - startedAt), longest: Math.round(Math.max(0, ...during.map((t) => t.duration))), touches: answers.length, slowestAnswer: Math.round(Math.max(...answers)) };
      // Bounds for a loaded two-core machine: a frame there can take 100 ms; making the level on
      // the page took one task of most of a second.
      const worst = Math.max(0, ...during.map((t) => t.duration));
      check(worst < 300, `a task of ${worst.toFixed(0)} ms while the daily level was made (${during.length} long tasks)`);
      check(answers.length >= 1, `only ${answers.length} touches while the level was made in ${(madeAt - startedAt).toFixed(0)} ms`);
      check(Math.max(...answers) < 400, `a touch waited ${Math.max(...answers).toFixed(0)} ms for the game while the level was made`);
      // And the day's level plays.
      await g.levelReady(since);
    }),
  },
  ...(await import('./pictures.mjs')).pictureTests({ inBrowser, openGame, gameUrl, skip }),
  (await import('./start-tasks.mjs')).default({ inBrowser, gameUrl, skip }),
  {
    name: 'back-pauses',
    what: "the phone's back button (the browser's back) pauses the level, a second back resumes",
    run: inBrowser(async (browser) => {
      const g = await openGame(browser, {}, { needHook: false });
      await g.levelReady();
      const back = async () => {
        const { currentIndex, entries } = await g.cdp.send('Page.getNavigationHistory');
        check(currentIndex > 0, 'the page keeps no history entry for the back button to take');
        await g.cdp.send('Page.navigateToHistoryEntry', { entryId: entries[currentIndex - 1].id });
      };
      let since = g.mark();
      await back();
      await g.waitFor({ ev: 'menu', object: 'PausePopup', move: 'down' }, { since });
      check(g.page.url().startsWith(site.origin), `the back button left the game for ${g.page.url()}`);
      // The pause menu takes a back only once it has come in, which no trace line announces:
      // back again until it goes.
      await g.until(
        async () => {
          since = g.mark();
          await g.until(async () => (await g.cdp.send('Page.getNavigationHistory')).currentIndex > 0, 30, 'a history entry again');
          await back();
          return g.waitFor({ ev: 'menu', object: 'PausePopup', move: 'up' }, { since, seconds: 3 }).catch(() => null);
        },
        60,
        'a second back to close the pause menu',
      );
      check((await g.seenSince({ ev: 'menu', object: 'PausePopup', move: 'down' }, 0)).length === 1, 'a back paused the level twice');
    }),
  },
  {
    name: 'hidden-pauses',
    what: 'a hidden page stops its sound within 2 s and its clock until shown again',
    run: inBrowser(async (browser) => {
      const g = await openGame(browser, {}, { needHook: false });
      await g.levelReady();
      // The first touch (the page's tap to start, else a first find) unlocks sound.
      if (await g.hasHook()) await g.tap('diff upper 1', 'Area1');
      const running = await g.until(
        () => g.frame.evaluate(() => (window.farkAudioContexts || []).some((c) => c.state === 'running')),
        30,
        'sound to play after a touch',
      );
      check(running, 'no sound');
      const timer = async () => (await g.readTrace()).filter((e) => e.ev === 'text' && e.object === 'Timer').pop();
      const t0 = await g.waitFor({ ev: 'text', object: 'Timer' }, { since: g.mark() });
      const seconds = (t) => {
        const [m, s] = t.text.split(':').map(Number);
        return m * 60 + s;
      };
      // Another tab in front hides this one, as switching apps does on a phone.
      const other = await browser.newPage();
      await other.goto('about:blank');
      await other.bringToFront();
      let hidden = await g.frame.evaluate(() => document.visibilityState);
      if (hidden !== 'hidden') {
        const { windowId } = await g.cdp.send('Browser.getWindowForTarget');
        await g.cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'minimized' } });
        hidden = await g.until(async () => ((await g.frame.evaluate(() => document.visibilityState)) === 'hidden' ? 'hidden' : null), 10, 'the page to be hidden');
      }
      const hiddenAt = Date.now();
      await g.until(
        () => g.frame.evaluate(() => (window.farkAudioContexts || []).every((c) => c.state !== 'running')),
        2,
        'the sound to stop (every AudioContext suspended) within 2 s of hiding',
      );
      figures.soundStoppedMs = Date.now() - hiddenAt;
      // Five seconds of the wall clock pass while hidden; the game's clock must not take them.
      await new Promise((r) => setTimeout(r, 5000));
      const before = (await timer()) || t0;
      await g.page.bringToFront();
      await g.until(async () => (await g.frame.evaluate(() => document.visibilityState)) === 'visible', 30, 'the page to be shown again');
      const since = g.mark();
      const next = await g.waitFor({ ev: 'text', object: 'Timer' }, { since, seconds: 30 });
      check(seconds(before) - seconds(next) <= 2, `the clock ran while hidden: ${before.text} before, ${next.text} after 5 s hidden`);
      await other.close();
    }),
  },
  {
    name: 'reload-keeps-win',
    what: 'a reload right after a win keeps it: the game opens on the menu and counts its stars',
    run: inBrowser(async (browser) => {
      const g = await openGame(browser);
      await g.levelReady();
      await g.winLevel();
      await g.waitFor({ ev: 'pref', key: '1passed', value: '1' });
      await g.reload();
      await g.waitFor({ ev: 'scene', action: 'loaded', index: 1 }, { seconds: 120 });
      check((await g.seenSince({ ev: 'scene', action: 'loaded', index: 2 }, 0)).length === 0, 'after a win the game opened a level, not the menu');
      const menu = g.mark();
      await g.tapUntil('object PlayButton', 'PlayButton', async () => (await g.target('object 1')).ok);
      await g.waitFor({ ev: 'text', object: 'StarTotal', text: (t) => /^[1-3]\/300$/.test(t) }, { seconds: 30 });
      // The level the player will most likely open next comes from the site and is decoded
      // off the page's thread while the page of levels is on, before any tap on it.
      for (const which of [1, 2]) {
        const got = await g.waitFor({ ev: 'picture', action: 'decoded', path: `Levels/new2/${which}` }, { since: menu, seconds: 60 });
        check(got.in === 'worker', `level 2's picture ${which} was decoded ahead on the ${got.in} (${got.why})`);
      }
    }),
  },
  {
    name: 'iframe',
    what: 'inside an iframe of another origin the game starts and level 1 is won by touch',
    run: inBrowser(async (browser) => {
      if (!args.outer) skip('no outer page (--outer)');
      const g = await GamePage.open(browser);
      const inner = gameUrl();
      const outer = new URL(args.outer);
      check(outer.origin !== site.origin, `the outer page ${outer.origin} is not of another origin`);
      outer.searchParams.set('game', inner);
      await g.load(outer.href, { inFrame: site.origin });
      if (!(await g.hasHook())) skip('this build has no window.farkTestTarget');
      await g.levelReady();
      await g.winLevel();
    }),
  },
  {
    name: 'offline',
    what: 'with the server gone after a first visit, the game starts and plays level 1 again',
    run: inBrowser(async (browser) => {
      if (!siteDir) skip('no site folder (--dir)');
      // A server of this test's own, so it can be cut.
      const server = makeServer(siteDir);
      const port = await listen(server, 0);
      const base = `http://localhost:${port}/`;
      let up = true;
      const cut = () => {
        if (!up) return;
        up = false;
        server.close();
        server.closeAllConnections();
      };
      try {
        const g = await GamePage.open(browser);
        await g.load(gameUrl({}, base));
        if (!(await g.hasHook())) skip('this build has no window.farkTestTarget');
        await g.levelReady();
        await g.winLevel();
        // Every file the page fetched is kept before the network goes.
        await g.until(
          () =>
            g.frame.evaluate(async () => {
              if (!navigator.serviceWorker.controller) return false;
              // What the server answered in full (a missing favicon is nothing to keep).
              const own = performance
                .getEntriesByType('resource')
                .filter((e) => e.responseStatus === 200 && e.name.startsWith(location.origin + '/') && !e.name.endsWith('/sw.js'))
                .map((e) => e.name);
              for (const u of own) if (!(await caches.match(u))) return false;
              return own.length > 0;
            }),
          120,
          'the offline worker to keep every file fetched',
        );
        cut();
        const refused = await g.frame.evaluate(() => fetch('/never-fetched-' + Date.now()).then(() => false, () => true));
        check(refused, 'the network was not cut');
        await g.reload();
        await g.waitFor({ ev: 'scene', action: 'loaded', index: 1 }, { seconds: 120 });
        const opened = g.mark();
        await openLevelFromMenu(g, 1);
        const since = g.mark();
        await g.tap('diff upper 1', 'Area1');
        await g.waitFor({ ev: 'sound', source: 'finds' }, { since });
        // Offline too, the level's pictures are decoded off the page's thread: the picture
        // worker's script was kept with the page. (Level 2's, guessed ahead on the page of
        // levels, were never fetched and cannot come now.)
        const decoded = (await g.seenSince({ ev: 'picture', action: 'decoded' }, opened)).filter((e) => e.path.startsWith('Levels/new1/'));
        check(decoded.length >= 2 && decoded.every((e) => e.in === 'worker'),
          `offline, level 1's pictures were decoded ${JSON.stringify(decoded.map((e) => [e.path, e.in, e.why]))}`);
      } finally {
        cut();
      }
    }),
  },
  {
    name: 'download-and-heap',
    what: 'bytes before level 1 and per level, counted at the server, and the heap over 20 levels and a daily puzzle',
    run: inBrowser(async (browser) => {
      if (!siteDir) skip('no site folder (--dir)');
      // A server of this test's own, which counts what it sends: the offline worker fetches
      // part of the first load itself, and the page's network log sees only its answers.
      const sent = new SentBytes();
      const server = makeServer(siteDir, { sent });
      const port = await listen(server, 0);
      try {
        await downloadAndHeap(browser, `http://localhost:${port}/`, sent);
      } finally {
        server.close();
        server.closeAllConnections();
      }
    }),
  },
];

// The largest paths of a tally, for a message.
function largest(byPath, n = 8) {
  return [...byPath].sort((a, b) => b[1] - a[1]).slice(0, n).map(([p, b]) => `${p} ${(b / 1000).toFixed(0)} kB`).join(', ');
}

async function downloadAndHeap(browser, base, sent) {
  // The files the page fetches once level 1 takes taps (the music, the menus' pictures): a cost
  // of the first visit, not of the level during which they happen to arrive.
  const listing = JSON.parse(await fs.readFile(path.join(siteDir, 'files.json'), 'utf8'));
  const afterTaps = new Set((listing.later || []).flatMap((e) => (e.parts ? Array.from({ length: e.parts }, (_, i) => `/${e.url}.part${i}`) : [`/${e.url}`])));
  const levelBytes = (byPath) => [...byPath].reduce((t, [p, n]) => (afterTaps.has(p) ? t : t + n), 0);
  const g = await GamePage.open(browser);
  await g.load(gameUrl({ date: DAILY_DATE }, base));
  await g.levelReady();
  const first = sent.total;
  const beforeLevel1 = sent.snapshot();
  figures.bytesBeforeLevel1 = first;
  figures.pageLogBeforeLevel1 = g.bytes;
  figures.filesBeforeLevel1 = beforeLevel1;
  check(first <= LIMITS.beforeLevel1, `${(first / MB).toFixed(2)} MB over the wire before level 1 takes taps (at most 3 MB); the largest: ${largest(beforeLevel1)}`);
  if (!(await g.hasHook())) skip('the bytes before level 1 are within 3 MB; the levels after it need window.farkTestTarget (link web/tests/hooks/TestTargets.cpp into the web build)');
  const perLevel = [];
  let heapPeak = await g.heapBytes();
  let jsPeak = 0;
  const sample = async () => {
    heapPeak = Math.max(heapPeak, await g.heapBytes());
    const m = await g.page.metrics();
    jsPeak = Math.max(jsPeak, m.JSHeapUsedSize || 0);
  };
  let levelSnapshot = sent.snapshot();
  const perLevelFiles = [];
  // Twenty levels won in a row, then the menu through the 21st level's pause.
  for (let level = 1; level <= 20; level++) {
    await g.winLevel().catch(async (e) => {
      const tail = (await g.readTrace()).filter((l) => l.ev !== 'text' && l.ev !== 'animator').slice(-12);
      throw new TestFailure(`level ${level}: ${e.message}\n        the trace's end: ${tail.map((l) => JSON.stringify(l)).join('\n          ')}`);
    });
    await sample();
    const since = await nextLevel(g);
    await g.waitFor({ ev: 'analytics', name: 'level_start', params: { level_index: level + 1 } }, { since, seconds: 60 });
    await g.levelReady(since);
    perLevelFiles.push(sent.since(levelSnapshot));
    perLevel.push(levelBytes(perLevelFiles[perLevelFiles.length - 1]));
    levelSnapshot = sent.snapshot();
    await sample();
  }
  await leaveToMenu(g);
  const since = g.mark();
  await g.tapUntil('object DailyButton', 'DailyButton', async () => (await g.seenSince({ ev: 'scene', action: 'loaded', index: 2 }, since)).length > 0, 120);
  await g.levelReady(since);
  await sample();
  const won = await g.winLevel();
  await g.waitFor({ ev: 'daily', action: 'won', date: DAILY_DATE }, { since: won });
  await sample();
  figures.bytesPerLevel = perLevel;
  figures.bytesAfterTaps = [...sent.byPath].reduce((t, [p, n]) => (afterTaps.has(p) ? t + n : t), 0);
  figures.heapPeak = heapPeak;
  figures.jsHeapPeak = jsPeak;
  const worst = Math.max(...perLevel);
  const at = perLevel.indexOf(worst);
  check(worst <= LIMITS.perLevel, `level ${at + 2} took ${(worst / MB).toFixed(2)} MB over the wire (at most 0.6 MB; every level: ${perLevel.join(' ')}); the largest: ${largest(perLevelFiles[at], 12)}`);
  // Each of those comes once: a second download of one would be a level's cost hidden.
  for (const p of afterTaps) {
    const file = path.join(siteDir, p.slice(1));
    const size = Math.min(...(await Promise.all([file, file + '.br'].map((f) => fs.stat(f).then((st) => st.size, () => Infinity)))));
    check((sent.byPath.get(p) || 0) < size + 2 * KiB, `${p} crossed the wire more than once: ${sent.byPath.get(p)} bytes for a file of ${size}`);
  }
  check(heapPeak > 0, 'the hook reported no heap size');
  check(heapPeak < LIMITS.heapPeak, `the heap's peak was ${(heapPeak / MB).toFixed(0)} MB (under 400 MB)`);
}

let passed = 0, failed = 0, skipped = 0;
const failures = [];
const retried = [];
const started = Date.now();
for (const t of tests) {
  if (only && !only.has(t.name)) continue;
  // A browser in a fresh profile, driven over CDP on a shared machine, now and then loses a
  // touch or a frame outside the game's doing; a test that fails is run once more in a new
  // browser, and the first failure is printed either way. A fault of the game fails both.
  for (let attempt = 1; attempt <= 2; attempt++) {
    const t0 = Date.now();
    try {
      await t.run();
      passed++;
      console.log(`ok      ${t.name} (${((Date.now() - t0) / 1000).toFixed(1)} s): ${t.what}${attempt > 1 ? ' (on its second run)' : ''}`);
      if (attempt > 1) retried.push(t.name);
      break;
    } catch (e) {
      if (e instanceof Skip) {
        skipped++;
        console.log(`skipped ${t.name}: ${e.message}`);
        break;
      }
      const said = `${t.name} (${((Date.now() - t0) / 1000).toFixed(1)} s): ${t.what}\n        ${e instanceof TestFailure ? e.message : e.stack}`;
      if (attempt === 1) {
        console.log(`failed once, running again: ${said}`);
        continue;
      }
      failed++;
      failures.push(t.name);
      console.log(`FAILED  ${said}`);
    }
  }
}
const mb = (n) => `${(n / MB).toFixed(2)} MB`;
if (figures.bytesBeforeLevel1 !== undefined) {
  console.log(`figures: before level 1 ${mb(figures.bytesBeforeLevel1)} over the wire (counted at the server; the page's own network log saw ${mb(figures.pageLogBeforeLevel1)})`);
  console.log(`figures: fetched before level 1: ${largest(figures.filesBeforeLevel1, 100)}`);
}
if (figures.bytesAfterTaps !== undefined) console.log(`figures: fetched once level 1 takes taps (music, the end sounds, the menus' pictures): ${mb(figures.bytesAfterTaps)}`);
if (figures.bytesPerLevel) console.log(`figures: per level ${figures.bytesPerLevel.map((n) => (n / MB).toFixed(2)).join(' ')} MB, worst ${mb(Math.max(...figures.bytesPerLevel))}`);
if (figures.heapPeak) console.log(`figures: wasm heap peak ${mb(figures.heapPeak)}, JS heap peak ${mb(figures.jsHeapPeak)}`);
if (figures.largestFile) console.log(`figures: largest file but the wasm ${figures.largestFile[0]} ${(figures.largestFile[1] / KiB).toFixed(0)} KiB; wasm ${figures.wasm.map(([f, n]) => `${f} ${mb(n)}`).join(', ')}`);
if (figures.dailyMaking) {
  const d = figures.dailyMaking;
  console.log(`figures: the daily level made in ${d.ms} ms off the page's thread; longest task meanwhile ${d.longest} ms; ${d.touches} touches, the slowest answered in ${d.slowestAnswer} ms`);
}
if (figures.soundStoppedMs !== undefined) console.log(`figures: sound stopped ${figures.soundStoppedMs} ms after the page was hidden`);
console.log(`web tests: ${((Date.now() - started) / 1000).toFixed(0)} s${failures.length ? `; failed: ${failures.join(', ')}` : ''}${retried.length ? `; passed on a second run: ${retried.join(', ')}` : ''}`);
console.log(`${passed} passed, ${failed} failed, ${skipped} skipped`);
process.exit(failed ? 1 : 0);
