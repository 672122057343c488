// The start and level 1's load never stop the page for long: from navigation until level 1
// takes taps, under a phone's slower CPU, no long task but the pictures' decodes runs past a
// bound, and touches made while level 1 is loaded and comes in are answered by the game.
import { GamePage, check, watchLongTasks, watchTraceArrivals } from './game-page.mjs';

// Lighthouse's mobile CPU: four times slower than this machine's.
const CPU_SLOWDOWN = 4;
// Measured this way on a shared 15-core machine: the start ran as one task of 290-320 ms, and
// building level 1's scene as one of about 255 ms; in steps, the longest task is 90-130 ms (a
// picture's upload to the GPU, the level's labels drawn the first time), now and then 220 ms
// on a busy machine. A touch was answered in 270-360 ms, now in about 50.
const LONGEST_TASK_MS = 250;
const SLOWEST_ANSWER_MS = 300;

// In the page, before its own code (after watchLongTasks): when each timer callback ran. On a
// page without threads the engine's decoding workers run as timer tasks, one picture each; the
// game's own start and frames run in animation frames and in the task that starts the program.
function watchTasks() {
  window.farkTimerRuns = [];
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
}

export default function startTasksTest({ inBrowser, gameUrl, skip }) {
  return {
    name: 'start-without-long-tasks',
    what: 'under a phone\'s CPU, no long task but the pictures\' decodes from navigation to level 1 taking taps, and touches answered meanwhile',
    run: inBrowser(async (browser) => {
      const g = await GamePage.open(browser);
      await g.page.evaluateOnNewDocument(watchLongTasks);
      await g.page.evaluateOnNewDocument(watchTasks);
      await g.page.evaluateOnNewDocument(watchTraceArrivals);
      await g.cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
      await g.load(gameUrl());
      if (!(await g.hasHook())) skip('this build has no window.farkTestTarget');
      check(await g.frame.evaluate(() => Array.isArray(window.farkLongTasks)), 'this browser reports no long tasks');
      // The first frame is the loader's; touches in a corner no button of the loading screen
      // holds, until level 1 takes taps (its first difference stands still on screen).
      const corner = await g.toPage({ x: 4, y: 4 });
      const answers = [];
      const giveUp = Date.now() + 120000;
      let loaded = false, duringLoad = 0, last = null;
      while (Date.now() < giveUp) {
        const from = await g.frame.evaluate(() => window.farkTrace.length);
        const sent = await g.frame.evaluate(() => performance.now());
        await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: corner.x, y: corner.y, id: 9 }] });
        // Watched in the page, so that touches follow one another quickly.
        const answer = await g.frame.evaluate(
          (from) =>
            new Promise((resolve) => {
              const until = performance.now() + 30000;
              const look = () => {
                const lines = window.farkTrace;
                let level = false;
                for (let i = from; i < lines.length; i++) {
                  level = level || (lines[i].includes('"ev":"scene"') && lines[i].includes('"action":"loaded"') && lines[i].includes('"index":2'));
                  if (lines[i].includes('"ev":"input"') && lines[i].includes('"kind":"down"'))
                    return resolve({ at: window.farkTraceAt[i], duringLoad: !level });
                }
                if (performance.now() > until) return resolve(null);
                setTimeout(look, 5);
              };
              look();
            }),
          from,
        );
        await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        check(answer, 'a touch was not answered within 30 s');
        answers.push(answer.at - sent);
        if (answer.duringLoad) duringLoad++;
        loaded = await g.frame.evaluate(() =>
          window.farkTrace.some((l) => l.includes('"ev":"scene"') && l.includes('"action":"loaded"') && l.includes('"index":2')),
        );
        const t = loaded ? await g.target('diff upper 1') : null;
        if (t && t.ok && last && last.x === t.x && last.y === t.y) break;
        last = t && t.ok ? t : null;
      }
      check(loaded, 'level 1 was not loaded');
      await g.levelReady();
      const { tasks, timers, levelAt } = await g.frame.evaluate(() => {
        const i = window.farkTrace.findIndex((l) => l.includes('"ev":"scene"') && l.includes('"action":"loaded"') && l.includes('"index":2'));
        return { tasks: window.farkLongTasks, timers: window.farkTimerRuns, levelAt: window.farkTraceAt[i] };
      });
      // For the message: the tasks that began once level 1's scene was there.
      const when = (t) => `${t.duration.toFixed(0)}${t.start < levelAt ? '' : ' (level)'}`;
      // A task that is mostly a timer callback is a picture's decode.
      const decode = (t) =>
        timers.reduce((sum, r) => sum + Math.max(0, Math.min(r.end, t.start + t.duration) - Math.max(r.start, t.start)), 0) > t.duration / 2;
      const ours = tasks.filter((t) => !decode(t));
      const worst = Math.max(0, ...ours.map((t) => t.duration));
      console.log(
        `figures: at ${CPU_SLOWDOWN}x CPU, tasks over 50 ms before level 1 took taps: ${ours.map(when).join(' ') || 'none'} ms; ` +
          `decodes ${tasks.filter(decode).map((t) => t.duration.toFixed(0)).join(' ') || 'none'} ms; ${answers.length} touches before level 1 took taps (${duringLoad} while it loaded), ` +
          `the slowest answered in ${Math.max(0, ...answers).toFixed(0)} ms`,
      );
      check(worst < LONGEST_TASK_MS, `a task of ${worst.toFixed(0)} ms (at ${CPU_SLOWDOWN}x CPU) before level 1 took taps; the tasks over 50 ms that were no decode: ${ours.map(when).join(' ')}`);
      check(answers.length >= 1, 'no touch was answered before level 1 took taps');
      check(Math.max(...answers) < SLOWEST_ANSWER_MS, `a touch waited ${Math.max(...answers).toFixed(0)} ms for the game before level 1 took taps`);
    }),
  };
}
