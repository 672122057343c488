// Lists the long tasks (over 50 ms) of the benchmark's load, the way Lighthouse counts total
// blocking time: Lighthouse's mobile CPU (4x slower) applied to the browser, the page loaded,
// "tap to play" pressed as soon as it shows, until level 1 takes taps. For each task: when it
// ran, how long, what the browser ran in it (script, timer, animation frame, compile) and, when
// the wasm carries function names (a --profiling-funcs link), the game functions sampled in it.
//   node bench/web/long-tasks.mjs --site URL [--cpu 4] [--trace-out FILE] [--seconds 60]
import { writeFileSync } from 'node:fs';
import { GamePage, openBrowser } from '../../web/tests/game-page.mjs';

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
if (!args.site) throw new Error('long-tasks: --site is missing');
const cpu = Number(args.cpu || 4);

const browser = await openBrowser();
try {
  const g = await GamePage.open(browser, { watchNetwork: false });
  await g.cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  const categories = [
    'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.execute', 'blink.user_timing',
    'disabled-by-default-v8.cpu_profiler', 'toplevel', 'loading',
  ];
  await g.page.tracing.start({ categories });
  const u = new URL(args.site);
  u.searchParams.set('trace', '1');
  await g.load(u.href);
  await g.levelReady();
  const buf = await g.page.tracing.stop();
  if (args['trace-out']) writeFileSync(args['trace-out'], buf);
  const events = JSON.parse(Buffer.from(buf).toString('utf8')).traceEvents;
  // The page's main thread: the renderer's CrRendererMain of the process that ran the game.
  const threads = new Map();
  for (const e of events) if (e.name === 'thread_name') threads.set(`${e.pid}:${e.tid}`, e.args.name);
  const mains = [...threads].filter(([, n]) => n === 'CrRendererMain').map(([k]) => k);
  const busy = new Map();
  for (const e of events) {
    const k = `${e.pid}:${e.tid}`;
    if (mains.includes(k) && e.ph === 'X' && e.name === 'RunTask') busy.set(k, (busy.get(k) || 0) + e.dur);
  }
  const main = [...busy].sort((a, b) => b[1] - a[1])[0][0];
  const on = events.filter((e) => `${e.pid}:${e.tid}` === main);
  const tasks = on.filter((e) => e.ph === 'X' && e.name === 'RunTask' && e.dur > 50000).sort((a, b) => a.ts - b.ts);
  // Sampled stacks by time. A profile starts with a "Profile" event (its start time) and
  // goes on in "ProfileChunk"s of the same process and id; node ids are the profile's own.
  const nodes = new Map();
  const samples = [];
  const clock = new Map();
  const mainPid = main.split(':')[0];
  for (const e of events) {
    if (String(e.pid) !== mainPid) continue;
    if (e.name === 'Profile') clock.set(e.id, e.args.data.startTime);
    if (e.name !== 'ProfileChunk' || !clock.has(e.id)) continue;
    const d = e.args.data;
    const cp = d.cpuProfile || {};
    for (const n of cp.nodes || []) nodes.set(`${e.id}:${n.id}`, { ...n, key: `${e.id}:${n.id}`, parentKey: n.parent === undefined ? null : `${e.id}:${n.parent}` });
    let t = clock.get(e.id);
    const ids = cp.samples || [], deltas = d.timeDeltas || [];
    for (let i = 0; i < ids.length; i++) {
      t += deltas[i] || 0;
      samples.push([t, `${e.id}:${ids[i]}`]);
    }
    clock.set(e.id, t);
  }
  const stack = (id) => {
    const out = [];
    for (let n = nodes.get(id); n; n = n.parentKey ? nodes.get(n.parentKey) : null) out.push(n.callFrame.functionName || '(anonymous)');
    return out;
  };
  const first = on.find((e) => e.name === 'navigationStart' || e.name === 'NavigationBodyLoader::StartLoadingBody') || on[0];
  let total = 0;
  for (const t of tasks) {
    total += t.dur / 1000 - 50;
    const inside = on.filter((e) => e.ph === 'X' && e.ts >= t.ts && e.ts + (e.dur || 0) <= t.ts + t.dur && e !== t && e.dur > 5000);
    const kinds = [...new Set(inside.map((e) => e.name))].slice(0, 8).join(', ');
    console.log(`${((t.ts - first.ts) / 1e6).toFixed(2)} s  ${(t.dur / 1000).toFixed(0)} ms  [${kinds}]`);
    // The game functions most seen in its samples (leaf and callers, by own name).
    const counts = new Map();
    for (const [ts, id] of samples) {
      if (ts < t.ts || ts > t.ts + t.dur) continue;
      const seen = new Set(stack(id).filter((n) => n && !n.startsWith('(')));
      for (const n of seen) counts.set(n, (counts.get(n) || 0) + 1);
    }
    const top = [...counts].sort((a, b) => b[1] - a[1]).slice(0, 14);
    if (top.length) console.log('      ' + top.map(([n, c]) => `${n}:${c}`).join('  '));
  }
  console.log(`blocking (sum of each task's time over 50 ms): ${total.toFixed(0)} ms over ${tasks.length} tasks`);
} finally {
  await browser.close();
}
