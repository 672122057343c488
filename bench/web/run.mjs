// The web build's benchmark rows, in bench/run's format (name, figure, floor, unit, ratio, goal,
// tab-separated), measured in one run:
//   web_first_paint   first contentful paint of the loading screen on Lighthouse's mobile profile
//                     (1.6 Mbps, 150 ms, 4x CPU, applied to the browser), against the 1.8 s goal
//   web_blocking      total blocking time of that load, against the 200 ms goal
//   web_level_1       from navigation to level 1 taking taps on that profile ("tap to play"
//                     pressed as soon as it shows), against the 5 s a game portal allows
//   web_fps           frames a second in level 1 in headless Chromium (software WebGL), against
//                     the native window's in level 1 on the same machine in the same run, both
//                     on equal terms: the same screen in device pixels (the native window's
//                     1080x1920, one game pixel to one pixel) and the same software rasteriser
//                     (Mesa's llvmpipe, which the native window on an X server without a GPU
//                     draws with; Chromium's own SwiftShader when Mesa's cannot be had, said on
//                     stderr). FARK_WEB_FPS_GL=swiftshader measures with SwiftShader anyway.
//   node bench/web/run.mjs --part lighthouse|fps --site URL --bin DIR --assets DIR [--lighthouse-json FILE]
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { GamePage, PHONE, openBrowser } from '../../web/tests/game-page.mjs';

// Lighthouse is installed with the browser tests' packages (web/tests/package-lock.json).
const fromTests = createRequire(new URL('../../web/tests/package.json', import.meta.url));

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const need of ['site', 'bin', 'assets']) if (!args[need]) throw new Error(`bench/web: --${need} is missing`);

const rows = [];
const row = (name, figure, floor, unit, goal) => rows.push([name, figure, floor, unit, figure / floor, goal]);

// Marks, in the page, when level 1 takes taps: the level scene loaded and its first difference
// standing still on screen (the pictures have slid in). The page's "tap to play" is pressed as
// soon as it shows, as an eager player would.
function watchLevelOne() {
  let lastPoint = null;
  const poll = () => {
    const start = document.getElementById('start');
    if (start && !start.hidden && start.offsetParent !== null && !window.farkStartShownAt) {
      window.farkStartShownAt = performance.now();
      performance.mark('fark-start-shown');
      start.click();
    }
    const trace = window.farkTrace || [];
    if (trace.some((l) => l.includes('"ev":"scene"') && l.includes('"action":"loaded"') && l.includes('"index":2'))) {
      const t = typeof window.farkTestTarget === 'function' ? window.farkTestTarget('diff upper 1') : { ok: true, x: 0, y: 0 };
      if (t.ok && lastPoint && lastPoint.x === t.x && lastPoint.y === t.y) {
        // A user timing mark: Lighthouse's trace keeps it.
        performance.mark('fark-level-1-taking-taps');
        return;
      }
      lastPoint = t.ok ? t : null;
    }
    setTimeout(poll, 50);
  };
  poll();
}

// Lighthouse leaves calls pending on its page that its browser's closing rejects; nothing waits
// for them any more.
process.on('unhandledRejection', (e) => {
  if (e && /Target closed/.test(e.message)) return;
  throw e;
});

const site = new URL(args.site);
site.searchParams.set('trace', '1');

async function lighthouseRows() {
  // Loaded only here: once loaded, it breaks puppeteer's next browser in the same process.
  const { default: lighthouse, defaultConfig } = await import(pathToFileURL(fromTests.resolve('lighthouse')).href);
// Lighthouse's mobile profile, applied to the browser (devtools throttling) so that the game's
  // own moment of level 1 is throttled too, not only Lighthouse's estimates.
  const browser = await openBrowser();
  let lh;
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(watchLevelOne);
    const throttling = defaultConfig.settings?.throttling || {
      rttMs: 150,
      throughputKbps: 1638.4,
      requestLatencyMs: 562.5,
      downloadThroughputKbps: 1474.56,
      uploadThroughputKbps: 675,
      cpuSlowdownMultiplier: 4,
    };
    const result = await lighthouse(
      site.href,
      {
        output: 'json',
        logLevel: 'error',
        onlyCategories: ['performance'],
        throttlingMethod: 'devtools',
        formFactor: 'mobile',
        maxWaitForLoad: 120000,
      },
      { extends: 'lighthouse:default', settings: { throttling, throttlingMethod: 'devtools' } },
      page,
    );
    lh = result.lhr;
    if (args['lighthouse-json']) writeFileSync(args['lighthouse-json'], result.report);
    const fcp = lh.audits['first-contentful-paint'].numericValue / 1000;
    const tbt = lh.audits['total-blocking-time'].numericValue;
    row('web_first_paint', fcp, 1.8, 's', 1);
    // Lighthouse leaves it out when the page never went quiet for its five seconds (a machine so
    // busy that the load did not settle): no row then, rather than an empty figure.
    if (Number.isFinite(tbt)) row('web_blocking', tbt, 200, 'ms', 1);
    else console.error('bench/web: Lighthouse measured no total blocking time (the load never went quiet)');
    const marks = lh.audits['user-timings'].details?.items || [];
    const mark = marks.find((m) => m.name === 'fark-level-1-taking-taps');
    if (!mark) throw new Error('level 1 did not take taps during the Lighthouse run');
    const levelOne = mark.startTime;
    // The publishers' "playable within about 5 s", the tap on "tap to play" included.
  row('web_level_1', levelOne / 1000, 5, 's', 1);
  } finally {
    await browser.close();
  }
}

// The native window's screen (bench/run's and nativeFps' 1080x1920 window) as a phone's: 540x960
// CSS pixels at 2 device pixels each. The phone profile of the browser tests (412x915 at 2.6)
// would give the canvas 1071x2378 pixels, a quarter more than the window's, and scale the game's
// screen by 0.99, which filters every picture the window draws one to one.
const SAME_AS_WINDOW = { ...PHONE, width: 540, height: 960, deviceScaleFactor: 2 };
const WINDOW_PIXELS = [1080, 1920];

// What draws the page's WebGL, as the page's WebGL reports it.
const rendererOf = (frame) =>
  frame.evaluate(() => {
    const gl = document.createElement('canvas').getContext('webgl');
    if (!gl) return 'no WebGL';
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    return String(info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER));
  });

// A browser whose WebGL is drawn by the same software rasteriser as the native window's, where
// the machine has it: SwiftShader (Chromium's own) is a slower rasteriser than Mesa's llvmpipe,
// and a comparison of the two would measure them rather than the web build.
async function browserLikeTheWindow() {
  if (process.env.FARK_WEB_FPS_GL !== 'swiftshader') {
    const b = await openBrowser({ gl: 'mesa' });
    const page = await b.newPage();
    const renderer = await rendererOf(page.mainFrame()).catch((e) => e.message);
    await page.close();
    if (/llvmpipe/i.test(renderer)) return b;
    await b.close();
    console.error(`bench/web: Mesa's llvmpipe is not available to Chromium (${renderer}); web_fps measured with SwiftShader`);
  }
  return openBrowser();
}

// Frames a second in a level, the page unthrottled: animation frames counted by the page, each
// of which runs one frame of the game (the game's main loop is the page's animation frame).
async function webFps() {
  const b = await browserLikeTheWindow();
  try {
    const g = await GamePage.open(b, { watchNetwork: false, viewport: SAME_AS_WINDOW });
    const u = new URL(args.site);
    u.searchParams.set('trace', '1');
    await g.load(u.href);
    await g.waitFor({ ev: 'scene', action: 'loaded', index: 2 }, { seconds: 120 });
    await g.waitFor({ ev: 'menu', object: 'Slot5', move: 'up' }, { seconds: 60 });
    const canvas = await g.frame.evaluate(() => {
      const c = document.getElementById('canvas');
      return [c.width, c.height];
    });
    if (canvas[0] !== WINDOW_PIXELS[0] || canvas[1] !== WINDOW_PIXELS[1])
      throw new Error(`the canvas is ${canvas.join('x')} pixels, not the native window's ${WINDOW_PIXELS.join('x')}`);
    console.error(`bench/web: web_fps drawn by ${await rendererOf(g.frame)} into a ${canvas.join('x')} canvas`);
    return await g.frame.evaluate(
      () =>
        new Promise((resolve) => {
          let frames = 0, t0 = null;
          const tick = (t) => {
            if (t0 === null) t0 = t;
            else frames++;
            if (t - t0 < 5000) requestAnimationFrame(tick);
            else resolve((frames * 1000) / (t - t0));
          };
          requestAnimationFrame(tick);
        }),
    );
  } finally {
    await b.close();
  }
}

// The native window in level 1 (a fresh data folder opens it) on an X server of its own, as
// bench/run's window rows: frames between the level's last entrance animation and the quit.
function nativeFps() {
  const dir = mkdtempSync(path.join(os.tmpdir(), 'fark-bench-web-'));
  try {
    writeFileSync(path.join(dir, 'script.txt'), 'at 8 quit\n');
    const r = spawnSync(
      'xvfb-run',
      ['-a', '-s', '-screen 0 1200x2133x24 -nolisten tcp', path.join(args.bin, 'fark'), '--data-dir', path.join(dir, 'data'),
        '--assets', args.assets, '--script', path.join(dir, 'script.txt'), '--trace', path.join(dir, 'trace.jsonl')],
      { stdio: 'ignore', timeout: 120000 },
    );
    if (r.status !== 0) throw new Error(`the native window run failed (${r.status ?? r.signal})`);
    const lines = readFileSync(path.join(dir, 'trace.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l));
    const from = lines.find((e) => e.ev === 'menu' && e.object === 'Slot5' && e.move === 'up');
    const to = lines[lines.length - 1];
    if (!from || to.t - from.t < 3) throw new Error('the native window run was too short to count frames');
    return (to.frame - from.frame) / (to.t - from.t);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Lighthouse and the frame counts run in processes of their own (--part): Lighthouse leaves its
// connection in a state that breaks the next browser's in the same process.
if (args.part === 'lighthouse') await lighthouseRows();
else {
  const web = await webFps();
  const native = nativeFps();
  // The figure is how much slower the web build draws: native frames a second over the web's.
  rows.push(['web_fps', web, native, 'fps', native / web, 1.25]);
}

for (const r of rows) console.log(r.map((v) => (typeof v === 'number' ? Number(v.toPrecision(5)) : v)).join('\t'));
