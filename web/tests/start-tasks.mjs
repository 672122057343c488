// The start and level 1's load never stop the page for long: from navigation until level 1
// takes taps, under a phone's slower CPU, no long task but the pictures' decodes runs past a
// bound, and a touch made while level 1 is being loaded is answered by the game.
import { GamePage, check } from './game-page.mjs';

// Lighthouse's mobile CPU: four times slower than this machine's.
const CPU_SLOWDOWN = 4;
// Bounds for a loaded two-core machine at that CPU. The start ran as one task of about 450 ms
// there (on a quiet machine), and building level 1's scene as one of about 300 ms; a frame now
// takes well under 100 ms there, a picture's upload to the GPU about 130 ms.
const LONGEST_TASK_MS = 300;
const SLOWEST_ANSWER_MS = 800;

// In the page, before its own code: every long task, and when each timer callback ran. On a
// page without threads the engine's decoding workers run as timer tasks, one picture each; the
// game's own start and frames run in animation frames and in the task that starts the program.
function watchTasks() {
  window.farkLongTasks = [];
  window.farkTimerRuns = [];
  try {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.farkLongTasks.push({ start: e.startTime, duration: e.duration });
    }).observe({ type: 'longtask', buffered: true });
  } catch (e) {
    window.farkLongTasks = null;
  }
  const setTimeoutOriginal = window.setTimeout;
  window.setTimeout = function (fn, ...rest) {
    if (typeof fn !== 'function') return setTimeoutOriginal.call(this, fn, ...rest);
    return setTimeoutOriginal.call(
      this,
      function (...a) {
        const start = performance.now();
        try {
          return fn.apply(this, a);
        } finally {
          window.farkTimerRuns.push({ start, end: performance.now() });
        }
      },
      ...rest,
    );
  };
  // Each trace line's arrival, on the page's clock.
  const lines = [];
  window.farkTraceAt = [];
  lines.push = function (...items) {
    for (let i = 0; i < items.length; i++) window.farkTraceAt.push(performance.now());
    return Array.prototype.push.apply(this, items);
  };
  window.farkTrace = lines;
}

export default function startTasksTest({ inBrowser, gameUrl, skip }) {
  return {
    name: 'start-without-long-tasks',
    what: 'under a phone\'s CPU, no long task but the pictures\' decodes from navigation to level 1 taking taps, and a touch during level 1\'s load answered',
    run: inBrowser(async (browser) => {
      const g = await GamePage.open(browser);
      await g.page.evaluateOnNewDocument(watchTasks);
      await g.cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
      await g.load(gameUrl());
      if (!(await g.hasHook())) skip('this build has no window.farkTestTarget');
      check(await g.frame.evaluate(() => Array.isArray(window.farkLongTasks)), 'this browser reports no long tasks');
      // The first frame is the loader; touches in a corner no button of the loading screen
      // holds, until the level scene is there.
      const corner = await g.toPage({ x: 4, y: 4 });
      const answers = [];
      const giveUp = Date.now() + 120000;
      let loaded = false;
      while (!loaded && Date.now() < giveUp) {
        const mark = g.mark();
        const sent = await g.frame.evaluate(() => performance.now());
        await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: corner.x, y: corner.y, id: 9 }] });
        const down = await g.waitFor({ ev: 'input', kind: 'down' }, { since: mark, seconds: 30 });
        await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        // Answered while the level was still loading: the level scene not yet there.
        const before = (await g.readTrace()).slice(0, down.at).some((e) => GamePage.matches(e, { ev: 'scene', action: 'loaded', index: 2 }));
        if (!before) answers.push((await g.frame.evaluate((k) => window.farkTraceAt[k], down.at)) - sent);
        loaded = (await g.seenSince({ ev: 'scene', action: 'loaded', index: 2 }, 0)).length > 0;
        await new Promise((r) => setTimeout(r, 30));
      }
      check(loaded, 'level 1 was not loaded');
      await g.levelReady();
      const { tasks, timers } = await g.frame.evaluate(() => ({ tasks: window.farkLongTasks, timers: window.farkTimerRuns }));
      // A task that is mostly a timer callback is a picture's decode.
      const decode = (t) =>
        timers.reduce((sum, r) => sum + Math.max(0, Math.min(r.end, t.start + t.duration) - Math.max(r.start, t.start)), 0) > t.duration / 2;
      const ours = tasks.filter((t) => !decode(t));
      const worst = Math.max(0, ...ours.map((t) => t.duration));
      console.log(
        `figures: at ${CPU_SLOWDOWN}x CPU, tasks over 50 ms before level 1 took taps: ${ours.map((t) => t.duration.toFixed(0)).join(' ') || 'none'} ms; ` +
          `decodes ${tasks.filter(decode).map((t) => t.duration.toFixed(0)).join(' ') || 'none'} ms; ${answers.length} touches during the load, ` +
          `the slowest answered in ${Math.max(0, ...answers).toFixed(0)} ms`,
      );
      check(worst < LONGEST_TASK_MS, `a task of ${worst.toFixed(0)} ms (at ${CPU_SLOWDOWN}x CPU) before level 1 took taps; the tasks over 50 ms that were no decode: ${ours.map((t) => t.duration.toFixed(0)).join(' ')}`);
      check(answers.length >= 1, 'no touch was answered while level 1 was loading');
      check(Math.max(...answers) < SLOWEST_ANSWER_MS, `a touch waited ${Math.max(...answers).toFixed(0)} ms for the game while level 1 was loading`);
    }),
  };
}
