// Keeps the page's files of one build in the browser and answers the page
// from them, with or without network. The build script fills in the build
// (named by its content) and its files with their SHA-256 digests; a file
// that does not match was of another build, and the build is not kept.
// Copies in several folders of one server share the browser's caches: each
// folder's are named by the folder, and only its own old ones go.
'use strict';

const kBuild = '@BUILD@';
const kFiles = @FILES@;
const kFolder = new URL(self.registration.scope).pathname;
const kCachePrefix = 'px10 ' + kFolder + ' ';
const kCache = kCachePrefix + kBuild;
const kPage = 'index.html';

// Whether a cache holds an old build of this folder: named so, or kept by an
// earlier worker that named its cache by the build alone, with this folder's files.
async function isOldBuildHere(name) {
  if (name.startsWith(kCachePrefix)) {
    return name !== kCache;
  }
  if (!name.startsWith('px10-')) {
    return false;
  }
  const files = await (await caches.open(name)).keys();
  return files.length > 0 && files.every((file) => file.url.startsWith(self.registration.scope) &&
                                                   !file.url.slice(self.registration.scope.length).includes('/'));
}

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// Fetches every file anew and keeps them all, or none.
async function keepBuild() {
  const kept = await Promise.all(
    kFiles.map(async ({ name, sha256 }) => {
      const response = await fetch(name, { cache: 'no-cache' });
      if (!response.ok) {
        throw new Error(`${name}: HTTP ${response.status}`);
      }
      const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
      if (digest !== sha256) {
        throw new Error(`${name} belongs to another build`);
      }
      return [name, response];
    }));
  const cache = await caches.open(kCache);
  await Promise.all(kept.map(([name, response]) => cache.put(name, response)));
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepBuild().catch(async (error) => {
    await caches.delete(kCache);
    throw error;
  }));
});

// A page that has not started its program yet asks the new build to take over.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') {
    self.skipWaiting();
  }
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (await isOldBuildHere(name)) {
        await caches.delete(name);
      }
    }
  })());
});

async function answer(request) {
  const cache = await caches.open(kCache);
  const url = new URL(request.url);
  const scope = self.registration.scope;
  const isPage = request.mode === 'navigate' &&
                 (url.pathname === new URL(scope).pathname || url.href.startsWith(scope + kPage));
  const kept = await cache.match(isPage ? kPage : request);
  if (kept) {
    return kept;
  }
  const version = url.searchParams.get('v');
  if (version && version !== kBuild) {
    return Response.error(); // a file of a build replaced meanwhile: the page starts again
  }
  return fetch(request);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method === 'GET' && event.request.url.startsWith(self.registration.scope)) {
    event.respondWith(answer(event.request));
  }
});
