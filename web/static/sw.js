// The service worker: the page works offline after the first visit. The page's
// code, module and tables are stored when it installs; every other file of the site
// (the pictures) as it is first fetched. Online, the network answers first, so that
// a new build shows at once; offline, the stored copy does.
const version = '__VEXA_SITE_VERSION__';
const cacheName = `vexasim-${version}`;
const core = ['./', 'index.html', 'app.js', 'optimizer-worker.js', 'style.css', 'uplot.css', 'vexa-core.js',
  'vexa-core.wasm', 'manifest.webmanifest', 'data/HeroData.json', 'data/ItemData.json', 'i18n/en.json'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(core)));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(fetch(request)
    .then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(cacheName).then((cache) => cache.put(request, copy));
      }
      return response;
    })
    .catch(() => caches.match(request, { ignoreSearch: true })
      .then((stored) => stored ?? Response.error())));
});
