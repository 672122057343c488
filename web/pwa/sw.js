// Keeps the game playable offline after the first visit. Every file the game fetches from its
// own site (the page, the program, its assets and each level as it is played) is kept in one
// cache. Online, the network answers first, so a new version of the site is picked up on the
// next load; when the network fails the kept copy answers.
//
// On the first visit the page fetches the program and its first files before this worker
// controls it. Those are taken from the browser's HTTP cache afterwards ("only-if-cached":
// never a second download), by the site's file list (files.json), until every file the game
// needs to start is kept.
const CACHE = 'fark-offline-1';
const SHELL = ['./', 'index.html', 'loader.js', 'fark.js', 'fark-pictures.js', 'files.json', 'manifest.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.add('./')).catch(() => {}).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('fark-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
  // Not part of the activation: fetches wait for an activating worker.
  catchUpForAWhile();
});

function sameOrigin(url) {
  return new URL(url, self.location.href).origin === self.location.origin;
}

// Only whole, plain answers are kept: no partial content, no errors.
async function keep(key, response) {
  if (response.status !== 200 || response.type !== 'basic') return false;
  const cache = await caches.open(CACHE);
  await cache.put(key, response);
  return true;
}

// A page is kept under its path alone, so "./?trace=1" and "./?lang=German" share one copy.
function keyFor(request) {
  if (request.mode !== 'navigate') return request;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  return new Request(url.href);
}

// The URLs of a files.json entry (big files come in parts).
function entryUrls(e) {
  if (!e || typeof e.url !== 'string') return [];
  if (!e.parts) return [e.url];
  return Array.from({ length: e.parts }, (_, i) => `${e.url}.part${i}`);
}

// Keeps what the page fetched before this worker saw it; true once everything the game needs
// to start is kept. Files of levels fetched that early are kept when the HTTP cache has them.
async function keepEarlyFiles() {
  const cache = await caches.open(CACHE);
  const fromHttpCache = async (url) => {
    if (await cache.match(url)) return true;
    const response = await fetch(url, { cache: 'only-if-cached', mode: 'same-origin' }).catch(() => null);
    return response ? keep(url, response) : false;
  };
  // The listing is small: from the network when the HTTP cache lacks it.
  let list = null;
  try {
    let listed = await cache.match('files.json');
    if (!listed) {
      listed = await fetch('files.json', { cache: 'only-if-cached', mode: 'same-origin' }).catch(() => fetch('files.json'));
      await keep('files.json', listed.clone());
    }
    list = await listed.json();
  } catch {
    list = null;
  }
  const needed = SHELL.slice();
  if (list) {
    needed.push(...entryUrls(list.wasm));
    for (const e of list.startup || []) needed.push(...entryUrls(e));
    await Promise.all([...Object.values(list.lazy || {}), ...(list.later || [])].flatMap(entryUrls).map(fromHttpCache));
  }
  const kept = await Promise.all(needed.map(fromHttpCache));
  // The page's own path and the listing decide; the optional names (icons) may be missing.
  return list !== null && kept.slice(SHELL.length).every(Boolean);
}

// One round at a time, at most one every two seconds, until everything needed is kept.
const early = { done: false, running: null, last: 0 };
function catchUp() {
  if (early.done) return Promise.resolve();
  if (early.running) return early.running;
  if (Date.now() - early.last < 2000) return Promise.resolve();
  early.last = Date.now();
  early.running = keepEarlyFiles()
    .catch(() => false)
    .then((ok) => {
      early.done = ok;
      early.running = null;
    });
  return early.running;
}

// After activation, rounds while the first visit's downloads may still run; every fetch the
// page makes later brings another round too.
async function catchUpForAWhile() {
  for (let round = 0; round < 30 && !early.done; round++) {
    await catchUp();
    await new Promise((r) => setTimeout(r, 2000));
  }
}

async function answer(event) {
  const request = event.request;
  const key = keyFor(request);
  try {
    const response = await fetch(request);
    event.waitUntil(keep(key, response.clone()).catch(() => {}));
    return response;
  } catch (failure) {
    const kept = await caches.match(key, { cacheName: CACHE });
    if (kept) return kept;
    if (request.mode === 'navigate') {
      const page = await caches.match('./', { cacheName: CACHE });
      if (page) return page;
    }
    throw failure;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !sameOrigin(request.url) || request.headers.has('range')) return;
  event.respondWith(answer(event));
  event.waitUntil(catchUp());
});
