// Keeps the game playable offline after the first visit. Every file the game fetches from its
// own site (the page, the program, its assets and each level as it is played) is kept in one
// cache. Online, the network answers first, so a new version of the site is picked up on the
// next load; when the network fails the kept copy answers. The page tells this worker which
// files it fetched before the worker took control (see register.js), so the first visit is kept
// whole too.
const CACHE = 'fark-offline-1';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(['./'])).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('fark-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

function sameOrigin(url) {
  return new URL(url, self.location.href).origin === self.location.origin;
}

// Only whole, plain answers are kept: no partial content, no errors.
async function keep(request, response) {
  if (response.status !== 200 || response.type !== 'basic') return;
  const cache = await caches.open(CACHE);
  await cache.put(request, response);
}

// A page is kept under its path alone, so "./?trace=1" and "./?lang=German" share one copy.
function keyFor(request) {
  if (request.mode !== 'navigate') return request;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  return new Request(url.href);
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
});

// The files the page fetched before this worker controlled it: fetch each again (the browser's
// own cache usually has it) and keep it.
self.addEventListener('message', (event) => {
  const data = event.data || {};
  if (data.type !== 'fark-keep' || !Array.isArray(data.urls)) return;
  const urls = data.urls.filter((u) => typeof u === 'string' && sameOrigin(u));
  event.waitUntil(
    caches.open(CACHE).then((cache) =>
      Promise.all(
        urls.map(async (u) => {
          if (await cache.match(u)) return;
          const response = await fetch(u).catch(() => null);
          if (response) await keep(new Request(u), response);
        }),
      ),
    ),
  );
});
