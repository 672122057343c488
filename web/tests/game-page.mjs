// Drives the web build in Debian's Chromium the way a phone player does: a 412x915 touch screen
// at 2.6 device pixels, touches sent as CDP touch events, and the game's own trace (the JSON
// lines of the desktop's --trace, pushed to window.farkTrace with ?trace=1) read back to know
// what the game did. Where to touch comes from window.farkTestTarget, the test hook that answers
// like the desktop's tap-diff and tap-object (web/tests/hooks/TestTargets.cpp).
import { mkdtemp, rm } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };
const PHONE_AGENT =
  'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36';

// Everything waits on the game under these bounds, generous for a slow two-core machine.
export const SECONDS = Number(process.env.FARK_WEB_TIMEOUT_SCALE || 1);
const ms = (s) => s * 1000 * SECONDS;

export function chromiumPath() {
  for (const p of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'])
    if (p && existsSync(p)) return p;
  return null;
}

export class TestFailure extends Error {}

export function check(condition, message) {
  if (!condition) throw new TestFailure(message);
}

// One browser with its own empty profile; closing it removes the profile. WebGL is drawn by
// SwiftShader, Chromium's own software GL; `gl: 'mesa'` draws it with the system's Mesa
// (llvmpipe, the software GL a native window on this machine gets), for a benchmark that
// compares the two on the same rasteriser.
export async function openBrowser({ gl = 'swiftshader' } = {}) {
  const profile = await mkdtemp(path.join(os.tmpdir(), 'fark-chromium-'));
  const args = [
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-features=Translate,MediaRouter,OptimizationHints',
    // Software WebGL: the machines that run these tests have no GPU. Chromium keeps Mesa's
    // software driver off its list of usable GPUs unless told otherwise.
    ...(gl === 'mesa' ? ['--use-angle=gl-egl', '--ignore-gpu-blocklist'] : ['--use-angle=swiftshader', '--enable-unsafe-swiftshader']),
    // The cross-origin iframe test needs the two origins in separate processes, as on phones.
    '--site-per-process',
  ];
  // Chromium refuses to start as root with its sandbox on; the players are never root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: profile,
    args,
    protocolTimeout: ms(180),
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close().catch(() => {});
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}

// Run in the page before its own code (page.evaluateOnNewDocument): every task over 50 ms the
// browser reports, in window.farkLongTasks (null where the browser has no long-task timing).
export function watchLongTasks() {
  window.farkLongTasks = [];
  try {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.farkLongTasks.push({ start: e.startTime, duration: e.duration });
    }).observe({ type: 'longtask', buffered: true });
  } catch (e) {
    window.farkLongTasks = null;
  }
}

// Run in the page before its own code: when each trace line arrived, on the page's clock
// (performance.now()), in window.farkTraceAt beside window.farkTrace.
export function watchTraceArrivals() {
  const lines = [];
  window.farkTraceAt = [];
  lines.push = function (...items) {
    for (let i = 0; i < items.length; i++) window.farkTraceAt.push(performance.now());
    return Array.prototype.push.apply(this, items);
  };
  window.farkTrace = lines;
}

// Counts every AudioContext the page makes, so a test can see whether sound was stopped.
function watchAudio() {
  const Original = window.AudioContext || window.webkitAudioContext;
  if (!Original) return;
  window.farkAudioContexts = [];
  const Watched = function (...a) {
    const ctx = new Original(...a);
    window.farkAudioContexts.push(ctx);
    return ctx;
  };
  Watched.prototype = Original.prototype;
  window.AudioContext = Watched;
  if (window.webkitAudioContext) window.webkitAudioContext = Watched;
}

export class GamePage {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.frame = page.mainFrame();
    this.seen = 0; // trace lines already read
    this.lines = []; // every trace line read, parsed
    this.bytes = 0; // bytes over the wire, all requests so far
    this.requests = new Map();
    this.finished = []; // {url, bytes, at}
  }

  static async open(browser, { watchNetwork = true, viewport = PHONE } = {}) {
    const page = await browser.newPage();
    await page.emulate({ viewport, userAgent: PHONE_AGENT });
    await page.evaluateOnNewDocument(watchAudio);
    const cdp = await page.createCDPSession();
    const g = new GamePage(page, cdp);
    page.on('pageerror', (e) => g.pageErrors.push(String(e)));
    g.pageErrors = [];
    g.consoleLines = [];
    page.on('console', (m) => g.consoleLines.push(m.text()));
    if (watchNetwork) {
      await cdp.send('Network.enable');
      cdp.on('Network.responseReceived', (e) => g.requests.set(e.requestId, e.response.url));
      cdp.on('Network.loadingFinished', (e) => {
        g.bytes += e.encodedDataLength;
        g.finished.push({ url: g.requests.get(e.requestId) || '?', bytes: e.encodedDataLength, at: Date.now() });
      });
    }
    return g;
  }

  // Loads the game; in a frame of the page when `inFrame` names the frame's URL start.
  async load(url, { inFrame = null } = {}) {
    this.seen = 0;
    this.lines = [];
    await this.page.goto(url, { waitUntil: 'domcontentloaded', timeout: ms(120) });
    if (inFrame) {
      this.frame = await this.until(() => this.page.frames().find((f) => f.url().startsWith(inFrame)), 60, `a frame at ${inFrame}`);
    } else {
      this.frame = this.page.mainFrame();
    }
    await this.startGame();
  }

  // A reload as the browser's button does it. The old document is marked so that nothing is
  // read from it after the reload was asked for (a reload answered by the offline worker may
  // swap the page's process, which puppeteer's own reload takes for a detached frame).
  async reload() {
    this.seen = 0;
    this.lines = [];
    await this.page.evaluate(() => (window.farkOldDocument = true));
    await this.cdp.send('Page.reload');
    await this.until(
      async () => {
        this.frame = this.page.mainFrame();
        return this.frame.evaluate(() => !window.farkOldDocument && document.readyState !== 'loading');
      },
      120,
      'the page to load again',
    );
    await this.startGame();
  }

  // Waits for the first frame; a "tap to start" screen, where the page shows one, is tapped.
  async startGame() {
    const state = await this.until(
      () =>
        this.frame.evaluate(() => {
          if (window.farkReady === true) return 'ready';
          const shown = (el) => el && !el.hidden && el.offsetParent !== null;
          const problem = document.getElementById('problem');
          if (shown(problem)) return { error: problem.textContent };
          const start = document.getElementById('start');
          if (shown(start) && !window.farkStartTapped) {
            window.farkStartTapped = true;
            const r = start.getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
          }
          return null;
        }),
      120,
      'the game to draw its first frame (window.farkReady)',
    );
    check(!state.error, `the page could not start the game: ${state.error}`);
    if (state !== 'ready') {
      await this.touchAt(await this.toPage(state));
      // The page's state when the game did not start, for the failure's message.
      const stateOfPage = () =>
        this.frame.evaluate(() => {
          const start = document.getElementById('start');
          return `status "${document.getElementById('status').textContent}", start button ${start.hidden ? 'hidden' : 'shown'}, problem "${document.getElementById('problem').textContent}"`;
        }).catch((e) => e.message);
      // A touch can land while the frame around the page is still being laid out (seen inside
      // another origin's iframe on a loaded machine): the button then stays up, and a player
      // would tap it again. It is tapped again where it stands now, every few seconds.
      let lastTouch = Date.now();
      await this.until(
        async () => {
          if (await this.frame.evaluate(() => window.farkReady === true)) return true;
          if (Date.now() - lastTouch < 5000) return false;
          const again = await this.frame.evaluate(() => {
            const start = document.getElementById('start');
            if (!start || start.hidden || start.offsetParent === null) return null;
            const r = start.getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
          });
          if (again) {
            lastTouch = Date.now();
            await this.touchAt(await this.toPage(again));
          }
          return false;
        },
        120,
        'window.farkReady after tap to start',
      ).catch(async (e) => {
        throw new TestFailure(`${e.message}; the page: ${await stateOfPage()}`);
      });
    }
  }

  // Calls fn until it gives a truthy value, every 100 ms, for at most `seconds` (scaled).
  async until(fn, seconds, what) {
    const end = Date.now() + ms(seconds);
    let last;
    for (;;) {
      try {
        const v = await fn();
        if (v) return v;
      } catch (e) {
        last = e;
        if (e instanceof TestFailure) throw e;
      }
      if (Date.now() > end) throw new TestFailure(`timed out after ${ms(seconds) / 1000} s waiting for ${what}${last ? ` (${last.message})` : ''}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  // New trace lines since the last read, parsed.
  async readTrace() {
    const fresh = await this.frame.evaluate((from) => (window.farkTrace || []).slice(from), this.seen);
    this.seen += fresh.length;
    for (const line of fresh) {
      try {
        this.lines.push(JSON.parse(line));
      } catch {
        throw new TestFailure(`a trace line is not JSON: ${line}`);
      }
    }
    return this.lines;
  }

  // The first trace event at or after index `from` that matches every field of `want`.
  static matches(ev, want) {
    return Object.entries(want).every(([k, v]) => (typeof v === 'function' ? v(ev[k]) : JSON.stringify(ev[k]) === JSON.stringify(v)));
  }

  mark() {
    return this.lines.length;
  }

  async waitFor(want, { since = 0, seconds = 60 } = {}) {
    return this.until(
      async () => {
        const lines = await this.readTrace();
        for (let i = since; i < lines.length; i++) if (GamePage.matches(lines[i], want)) return { ...lines[i], at: i };
        return null;
      },
      seconds,
      `the trace event ${JSON.stringify(want, (k, v) => (typeof v === 'function' ? String(v) : v))}`,
    );
  }

  async seenSince(want, since) {
    const lines = await this.readTrace();
    return lines.slice(since).filter((e) => GamePage.matches(e, want));
  }

  // The hook's answer for a query, e.g. "diff upper 1", "object PlayButton".
  async target(query) {
    return this.frame.evaluate((q) => {
      if (typeof window.farkTestTarget !== 'function') return { ok: false, error: 'no test hook window.farkTestTarget in this build' };
      return window.farkTestTarget(q);
    }, query);
  }

  async hasHook() {
    return this.frame.evaluate(() => typeof window.farkTestTarget === 'function');
  }

  // A point in game screen pixels (origin top-left) as a point of the top page in CSS pixels.
  async toPage(p, screen) {
    const box = await this.frame.evaluate(() => {
      const c = document.querySelector('canvas');
      const r = c ? c.getBoundingClientRect() : { left: 0, top: 0, width: innerWidth, height: innerHeight };
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    let x = p.x, y = p.y;
    if (screen) {
      // The game's screen is fitted into the canvas whole and centred, as SDL's logical size
      // does: bands at the sides or above and below when their shapes differ.
      const scale = Math.min(box.width / screen[0], box.height / screen[1]);
      x = box.left + (box.width - screen[0] * scale) / 2 + p.x * scale;
      y = box.top + (box.height - screen[1] * scale) / 2 + p.y * scale;
    }
    if (this.frame !== this.page.mainFrame()) {
      const el = await this.frame.frameElement();
      const r = await el.boundingBox();
      x += r.x;
      y += r.y;
    }
    return { x, y };
  }

  // Where a query stands, once it has stood still for a moment (the pictures slide in and the
  // menus drop in before they take taps).
  async settledTarget(query, seconds = 60) {
    let last = null;
    return this.until(
      async () => {
        const t = await this.target(query);
        if (!t.ok) {
          last = null;
          return null;
        }
        const same = last && Math.abs(last.x - t.x) < 0.5 && Math.abs(last.y - t.y) < 0.5;
        last = t;
        if (!same) await new Promise((r) => setTimeout(r, 250));
        return same ? t : null;
      },
      seconds,
      `"${query}" to stand still on screen`,
    );
  }

  async touchAt(p, id = 1) {
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y, id }] });
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // Touches what a query names and waits for the game's tap on it.
  async tap(query, target) {
    const t = await this.settledTarget(query);
    const since = this.mark();
    await this.touchAt(await this.toPage(t, t.screen));
    if (target) {
      try {
        // A touch the game took for no tap at all (a level still fetching its pictures, a menu
        // not yet on) is made again; a tap on anything else is a failure.
        for (let attempt = 1; ; attempt++) {
          const got = await this.waitFor({ ev: 'tap' }, { since, seconds: 10 }).catch(() => null);
          if (got || attempt === 3) break;
          await this.touchAt(await this.toPage(await this.settledTarget(query), t.screen));
        }
        await this.waitFor({ ev: 'tap', target }, { since, seconds: 30 });
      } catch (e) {
        const taps = (await this.seenSince({ ev: 'tap' }, since)).map((e) => e.target);
        throw new TestFailure(`${e.message}; the touch on "${query}" tapped ${taps.length ? taps.join(', ') : 'nothing'}`);
      }
    }
    return t;
  }

  // Taps a button until `done` shows in the trace or the hook: a menu takes taps only once it
  // has finished coming in, which no trace line announces.
  async tapUntil(query, target, done, seconds = 60) {
    const end = Date.now() + ms(seconds);
    for (;;) {
      const since = this.mark();
      await this.tap(query, target);
      try {
        return await this.until(() => done(since), 5, `the answer to a tap on ${query}`);
      } catch (e) {
        if (Date.now() > end) throw e;
      }
    }
  }

  // Two fingers from `from` to `to` CSS pixels apart around a page point, in `steps` moves.
  async pinch(centre, from, to, steps = 12) {
    const at = (d) => [
      { x: centre.x - d / 2, y: centre.y, id: 1 },
      { x: centre.x + d / 2, y: centre.y, id: 2 },
    ];
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(from) });
    for (let i = 1; i <= steps; i++) {
      await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(from + ((to - from) * i) / steps) });
      await this.frame.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    }
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // The level on screen, its pictures in place and taking taps: the first difference stands
  // still; without the test hook, the bars' last entrance has ended.
  // A level follows another in the same scene; the first one loads the scene.
  async levelReady(since = 0) {
    await this.until(
      async () => {
        const lines = await this.readTrace();
        return lines.slice(since).some((e) => GamePage.matches(e, { ev: 'scene', action: 'loaded', index: 2 }) || GamePage.matches(e, { ev: 'analytics', name: 'level_start' }));
      },
      120,
      'a level to start (the level scene loaded, or level_start)',
    );
    if (await this.hasHook()) await this.settledTarget('diff upper 1', 60);
    else await this.waitFor({ ev: 'menu', object: 'Slot5', move: 'up' }, { since, seconds: 60 });
  }

  // Finds the five differences by touch, alternating pictures as a player might, and waits for
  // the win. Level 1's tutorial guides its finds in order, which this order follows.
  async winLevel({ tutorialPages = false } = {}) {
    const since = this.mark();
    if (tutorialPages) {
      // The tutorial's pages: each "next" turns one, and the last closes them.
      for (let page = 1; page <= 4; page++) {
        const s = this.mark();
        await this.tap('object TutorialNextButton', 'TutorialNextButton');
        const turned = page < 4 ? { ev: 'active', object: `TutorialPage${page + 1}`, active: true } : { ev: 'active', object: 'TutorialPages', active: false };
        await this.waitFor(turned, { since: s, seconds: 30 });
      }
    }
    // The sides of the desktop's win-level-1 script: with the tutorial's pages still open, the
    // page covers part of the lower picture.
    const sides = ['upper', 'lower', 'upper', 'upper', 'lower'];
    for (let k = 1; k <= 5; k++) {
      const s = this.mark();
      await this.tap(`diff ${sides[k - 1]} ${k}`, `Area${k}`);
      await this.waitFor({ ev: 'sound', source: 'finds' }, { since: s, seconds: 30 });
    }
    // The win menu comes down for a level and a daily puzzle alike.
    await this.waitFor({ ev: 'menu', object: 'Winmenu', move: 'down' }, { since, seconds: 60 });
    return since;
  }

  async heapBytes() {
    return this.frame.evaluate(() => {
      const t = window.farkTestTarget ? window.farkTestTarget('heap') : {};
      return t.heap || 0;
    });
  }
}
