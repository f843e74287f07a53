// The service worker: the page works offline after the first visit. The page's
// code, modules and tables are stored when it installs; every other file of the site
// (the pictures) as it is first fetched. Online, the network answers first, so that
// a new build shows at once; offline, the stored copy does. Every answer is
// cross-origin isolated, so that from the next load on the optimizer searches on
// threads even where the host does not send the isolation headers itself.
const version = '__VEXA_SITE_VERSION__';
const cacheName = `vexasim-${version}`;
const core = ['./', 'index.html', 'app.js', 'optimizer-worker.js', 'style.css', 'uplot.css', 'vexa-core.js',
  'vexa-core.wasm', 'vexa-core-threads.js', 'vexa-core-threads.wasm', 'vexa-core-threads.worker.js',
  'manifest.webmanifest', 'data/HeroData.json', 'data/ItemData.json', 'i18n/en.json'];

// The response with the headers that isolate the page (those web/serve.mjs sends):
// its own browsing context group, nothing loaded that another origin has not allowed.
// The statuses without a body stay as they are.
function isolated(response) {
  if (response.type === 'opaque' || [0, 101, 204, 205, 304].includes(response.status) ||
    response.headers.get('Cross-Origin-Embedder-Policy') !== null) {
    return response;
  }
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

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
      return isolated(response);
    })
    .catch(() => caches.match(request, { ignoreSearch: true })
      .then((stored) => (stored ? isolated(stored) : Response.error()))));
});
