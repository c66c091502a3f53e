// Serves the web folder on 127.0.0.1 at a free port, as any static file server
// would: under base (a sub-folder of the server, '/' by default), from the
// folder served.folder names at the time of each request, and under each
// further base of others the folder it names, as copies side by side on one
// school server; served.requests lists the paths asked for. While
// served.down is set, every connection is cut: the network is gone.
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

export async function servePage(folder, { base = '/', others = {} } = {}) {
  const served = { folder, requests: [], down: false };
  const folderOf = (pathname) => {
    const found = Object.keys(others).find((other) => pathname.startsWith(other));
    return found ? { base: found, folder: others[found] } : { base, folder: served.folder };
  };
  const server = http.createServer(async (request, response) => {
    const pathname = new URL(request.url, 'http://localhost').pathname;
    served.requests.push(pathname);
    if (served.down) {
      request.socket.destroy();
      return;
    }
    const site = folderOf(pathname);
    const name =
      pathname.startsWith(site.base) ? pathname.slice(site.base.length) || 'index.html' : '';
    const type = kTypes[path.extname(name)];
    try {
      if (!type || name.includes('/')) {
        throw new Error('not a page file');
      }
      const body = await fs.readFile(path.join(site.folder, name));
      response.writeHead(200, { 'Content-Type': type }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return Object.assign(served, {
    url: origin + base,
    origin,
    close: () => new Promise((resolve) => server.close(resolve)),
  });
}
