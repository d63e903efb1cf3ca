// Keeps one version of the game in the browser, so that it starts with no network. Every file of a version lives in
// one cache named by that version, whose key is made from the files' contents, and is answered from there only: a page
// never meets another version's program or assets. A new version is fetched beside the old one, checked file by file,
// and takes over only when a page asks it to, before that page starts the game; then the old cache goes. The later
// worlds' packs come into the same cache when the game first asks for them, or from an older version's cache where
// they haven't changed, so that neither an install nor an update fetches them beside the page.
'use strict';

const CACHE = 'soulstride-' + VERSION;
const SCOPE = new URL('./', self.location).pathname;
const isLater = (name) => name.endsWith('.pack');
// On a first visit the page is still loading the program when this installs: fetched at once, its files would cross
// the network twice. A first install waits until the page says that it has them, and so the browser's cache too, or
// for a while at most.
const FIRST_INSTALL_WAIT_MS = 30000;
let pageLoaded;
const pageHasLoaded = new Promise((resolve) => {
  pageLoaded = resolve;
});

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function fetchChecked(cache, name) {
  // The browser's own cache first, which at the first visit still holds what the page has just loaded, so that the
  // files needn't cross the network twice; past it if what it holds is of another version.
  for (const mode of ['default', 'reload']) {
    const response = await fetch(new Request(name, { cache: mode }));
    if (!response.ok) {
      throw new Error(`${name}: ${response.status}`);
    }
    const body = await response.arrayBuffer();
    // A server halfway through laying out the next version would otherwise mix the two.
    if (hex(await crypto.subtle.digest('SHA-256', body)) === FILES[name]) {
      await cache.put(name, new Response(body, { headers: response.headers }));
      return;
    }
  }
  throw new Error(`${name} is not of version ${VERSION}`);
}

// An older version's copy of a pack that is the same file is kept for this one.
async function keepFromOlder(cache, name) {
  for (const key of await caches.keys()) {
    const old = key.startsWith('soulstride-') && key !== CACHE && (await (await caches.open(key)).match(name));
    if (old) {
      const body = await old.arrayBuffer();
      if (hex(await crypto.subtle.digest('SHA-256', body)) === FILES[name]) {
        await cache.put(name, new Response(body, { headers: old.headers }));
        return;
      }
    }
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    if (!(await caches.keys()).some((key) => key.startsWith('soulstride-'))) {
      await Promise.race([pageHasLoaded, new Promise((resolve) => setTimeout(resolve, FIRST_INSTALL_WAIT_MS))]);
    }
    const cache = await caches.open(CACHE);
    try {
      const names = Object.keys(FILES);
      await Promise.all(names.filter((name) => !isLater(name)).map((name) => fetchChecked(cache, name)));
      await Promise.all(names.filter(isLater).map((name) => keepFromOlder(cache, name)));
    } catch (error) {
      // Half a version is no version: the next visit tries again.
      await caches.delete(CACHE);
      throw error;
    }
  })());
});

self.addEventListener('message', (event) => {
  const name = event.data && event.data.keep;
  if (event.data === 'take-over') {
    self.skipWaiting();
  } else if (event.data === 'loaded') {
    pageLoaded();
  } else if (typeof name === 'string' && isLater(name) && Object.hasOwn(FILES, name)) {
    // A page of a first visit fetched the pack before this worker controlled it, and hands it over; what is kept is
    // checked like everything else, and one of another version is fetched anew.
    event.waitUntil((async () => {
      const cache = await caches.open(CACHE);
      if (await cache.match(name)) {
        return;
      }
      const body = event.data.body;
      if (body instanceof ArrayBuffer && hex(await crypto.subtle.digest('SHA-256', body)) === FILES[name]) {
        await cache.put(name, new Response(body, { headers: { 'Content-Type': 'application/octet-stream' } }));
      } else {
        await fetchChecked(cache, name).catch((error) => console.warn(`warning: ${error}`));
      }
    })());
  }
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('soulstride-') && name !== CACHE) {
        await caches.delete(name);
      }
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin || !url.pathname.startsWith(SCOPE)) {
    return;
  }
  const name = url.pathname.slice(SCOPE.length) || 'index.html';
  if (!Object.hasOwn(FILES, name)) {
    return;
  }
  event.respondWith((async () => {
    // Only a browser that cleared the cache to make room leaves it empty, and then the whole version comes anew.
    const cache = await caches.open(CACHE);
    const cached = await cache.match(name);
    if (cached || !isLater(name)) {
      return cached || fetch(request);
    }
    // A pack goes on to the page as it comes, so that the page can show its progress, and is kept once the whole of
    // it has been checked like the rest; the page checks it too, and tries again if it is of another version.
    try {
      const response = await fetch(new Request(name, { cache: 'no-cache' }));
      if (!response.ok) {
        return response;
      }
      const [toPage, toKeep] = response.body.tee();
      event.waitUntil((async () => {
        const body = await new Response(toKeep).arrayBuffer();
        if (hex(await crypto.subtle.digest('SHA-256', body)) === FILES[name]) {
          await cache.put(name, new Response(body, { headers: response.headers }));
        }
      })().catch((error) => console.warn(`warning: ${name} was not kept: ${error}`)));
      return new Response(toPage, { headers: response.headers });
    } catch (error) {
      return new Response(null, { status: 503, statusText: String(error) });
    }
  })());
});
