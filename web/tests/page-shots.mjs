// Screenshots of the page as a phone shows it, for looking at, not for testing: the loading
// screen (on a slow connection, so it stays up), level 1 with its tutorial, the win, and the
// screen the game opens with on the next visit.
//   node web/tests/page-shots.mjs --site URL --out DIR [--size 360x640@3] [--lang ja]
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { GamePage, openBrowser } from './game-page.mjs';

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
if (!args.site || !args.out) throw new Error('page-shots: --site URL and --out DIR are needed');
const size = /^(\d+)x(\d+)@([\d.]+)$/.exec(args.size || '412x915@2.6');
if (!size) throw new Error(`page-shots: --size must be WIDTHxHEIGHT@SCALE, not "${args.size}"`);
const viewport = { width: Number(size[1]), height: Number(size[2]), deviceScaleFactor: Number(size[3]), isMobile: true, hasTouch: true };
mkdirSync(args.out, { recursive: true });
const name = (what) => path.join(args.out, `${viewport.width}x${viewport.height}-${what}.png`);
const pause = (s) => new Promise((r) => setTimeout(r, s * 1000));

const url = new URL(args.site);
url.searchParams.set('trace', '1');
if (args.lang) url.searchParams.set('lang', args.lang);

const browser = await openBrowser();
try {
  const g = await GamePage.open(browser);
  await g.page.setViewport(viewport);
  // Lighthouse's mobile connection: the loading screen stays long enough to be seen.
  await g.cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150, downloadThroughput: 204800, uploadThroughput: 96000 });
  await g.page.goto(url.href, { waitUntil: 'domcontentloaded' });
  await pause(2.5);
  await g.page.screenshot({ path: name('loading') });
  await g.cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await g.startGame();
  await g.levelReady();
  await pause(1);
  await g.page.screenshot({ path: name('level') });
  await g.winLevel({ tutorialPages: true });
  // The stars come in one after another.
  await pause(3);
  await g.page.screenshot({ path: name('win') });
  await g.reload();
  await pause(4);
  await g.page.screenshot({ path: name('next-visit') });
  console.log(`page-shots: four screenshots in ${args.out}`);
} finally {
  await browser.close();
}
