// The page as an app: kept by its service worker after one visit, it opens
// and runs a task with the browser offline; a changed build served from the
// same place is shown on the next visit, from one cache of its own; its
// manifest is one Chromium reads without errors. The page is served from a
// sub-folder, as from a school's web space.
// Run by run.sh: PX10 names the native program, PX10_WEB the web folder.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { PNG } from 'pngjs';

import { launchChromium, launchChromiumProfile } from './chromium.js';
import { servePage } from './page_server.js';
import { accessibilityTree, handOver, playHeadless, programWaits, snapshotRows } from './page_session.js';

const px10 = process.env.PX10;
const webFolder = process.env.PX10_WEB;
const packer = fileURLToPath(new URL('../../scripts/pack-web-page.sh', import.meta.url));
const kBase = '/schule/mathe/px10/';

// From the title screen to the vertex form's graph screen.
const kTask = [
  { line: 'snap title' },
  { line: 'key Enter', act: (page) => page.keyboard.press('Enter') },
  { line: 'key Enter', act: (page) => page.keyboard.press('Enter') },
  { line: 'type 1', act: (page) => page.keyboard.type('1') },
  { line: 'key Tab', act: (page) => page.keyboard.press('Tab') },
  { line: 'type -2', act: (page) => page.keyboard.type('-2') },
  { line: 'key PgDn', act: (page) => page.keyboard.press('PageDown') },
  { line: 'snap graph' },
];

let browser;
let work;

before(async () => {
  assert.ok(px10 && webFolder, 'PX10 and PX10_WEB name the program and the web folder');
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'px10-offline-'));
  playHeadless(px10, kTask.map((step) => step.line), work);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  fs.rmSync(work, { recursive: true, force: true });
});

async function mirrorRows(page) {
  const tree = await accessibilityTree(page);
  return tree.texts(tree.find('region', 'Bildschirmtext'));
}

// Runs the task on the page; the screens must be the headless player's.
async function runTask(page) {
  await programWaits(page);
  for (const step of kTask) {
    if (step.act) {
      await handOver(page, () => step.act(page));
    } else {
      const name = step.line.split(' ')[1];
      assert.deepEqual(await mirrorRows(page), snapshotRows(work, name), `the ${name} screen`);
    }
  }
}

// The page's own record of where its files came from, and what the browser keeps.
function pageFiles(page) {
  return page.evaluate(async () => ({
    controlled: navigator.serviceWorker.controller !== null,
    caches: await caches.keys(),
    files: performance.getEntriesByType('resource').map((entry) => entry.name),
    changed: window.px10Changed ?? null,
  }));
}

// A first visit: the page runs, and its worker has kept its files.
async function visit(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await programWaits(page);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  return page;
}

// The browser's offline switch leaves its check for a newer service worker
// on the network: the server stops answering as well.
async function goOffline(server, context) {
  await context.setOffline(true);
  server.down = true;
}

function buildOf(folder) {
  return /const kBuild = '([0-9a-f]+)'/.exec(
    fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8'))[1];
}

async function withServer(run) {
  const server = await servePage(webFolder, { base: kBase });
  const context = await browser.newContext();
  const outside = [];
  context.on('request', (request) => {
    if (!request.url().startsWith(server.url) || request.method() !== 'GET') {
      outside.push(`${request.method()} ${request.url()}`);
    }
  });
  try {
    await run(server, context);
    assert.deepEqual(outside, [], 'nothing asked of anyone but the page\'s folder');
  } finally {
    await context.close();
    await server.close();
  }
}

test('after one visit the page opens and runs a task offline', { timeout: 90_000 }, async () => {
  await withServer(async (server, context) => {
    const page = await visit(context, server.url);
    const build = buildOf(webFolder);
    assert.deepEqual((await pageFiles(page)).caches, [`px10-${build}`]);

    await goOffline(server, context);
    const asked = server.requests.length;
    await page.reload();
    await runTask(page);
    const offline = await pageFiles(page);
    assert.ok(offline.controlled, 'answered by the service worker');
    assert.deepEqual(server.requests.slice(asked).filter((file) => !file.endsWith('/service-worker.js')),
                     [], 'nothing but the check for a newer build tried the server');
    for (const name of ['start.js', 'px10.js', 'px10.wasm']) {
      assert.ok(offline.files.some((file) => file.endsWith(`${name}?v=${build}`)), name);
    }

    const another = await context.newPage();
    await another.goto(server.url + 'index.html');
    await runTask(another);
  });
});

test('a changed build is shown on the next visit once all of it is served, a running page kept as it is', { timeout: 90_000 }, async () => {
  await withServer(async (server, context) => {
    const first = await visit(context, server.url);

    // The same program with one more line: another build.
    const program = path.join(work, 'program');
    const changed = path.join(work, 'changed');
    fs.mkdirSync(program, { recursive: true });
    fs.copyFileSync(path.join(webFolder, 'px10.wasm'), path.join(program, 'px10.wasm'));
    fs.writeFileSync(path.join(program, 'px10.js'),
                     fs.readFileSync(path.join(webFolder, 'px10.js'), 'utf8') +
                       "\nwindow.px10Changed = 'neu';\n");
    const build = execFileSync(packer, [program, changed]).toString().trim();
    assert.notEqual(build, buildOf(webFolder));

    // Half copied: the new worker, the old program. Not taken: the old build runs.
    const half = path.join(work, 'half');
    fs.cpSync(changed, half, { recursive: true });
    fs.copyFileSync(path.join(webFolder, 'px10.js'), path.join(half, 'px10.js'));
    server.folder = half;
    const meanwhile = await context.newPage();
    await meanwhile.goto(server.url);
    await runTask(meanwhile);
    const kept = await pageFiles(meanwhile);
    assert.equal(kept.changed, null, 'the old program runs');
    assert.deepEqual(kept.caches, [`px10-${buildOf(webFolder)}`], 'the old build kept alone');
    await meanwhile.close();

    server.folder = changed;

    const next = await context.newPage();
    await next.goto(server.url);
    await runTask(next);
    const files = await pageFiles(next);
    assert.equal(files.changed, 'neu', 'the changed program runs');
    assert.deepEqual(files.caches, [`px10-${build}`], 'the old build\'s cache is gone');
    for (const file of files.files.filter((name) => name.includes('?v='))) {
      assert.ok(file.endsWith(`?v=${build}`), `every file of the new build: ${file}`);
    }

    // The page of the first visit still runs its own build.
    assert.equal((await pageFiles(first)).changed, null);
    await handOver(first, () => first.keyboard.press('Enter'));

    await goOffline(server, context);
    await next.reload();
    await runTask(next);
    assert.equal((await pageFiles(next)).changed, 'neu', 'offline too');
  });
});

test('the manifest makes the page an app Chromium can install', { timeout: 60_000 }, async () => {
  const server = await servePage(webFolder, { base: kBase });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'px10-profile-'));
  const context = await launchChromiumProfile(profile);
  try {
    const page = await visit(context, server.url);
    const cdp = await context.newCDPSession(page);
    const { url, errors, parsed } = await cdp.send('Page.getAppManifest');
    assert.equal(url, `${server.url}manifest.webmanifest`);
    assert.deepEqual(errors, []);
    assert.ok(parsed, 'Chromium parsed the manifest');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await cdp.detach();
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }

  const manifest = JSON.parse(fs.readFileSync(path.join(webFolder, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.lang, 'de');
  assert.equal(manifest.display, 'standalone');
  for (const icon of manifest.icons) {
    const png = PNG.sync.read(fs.readFileSync(path.join(webFolder, icon.src)));
    assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
  }
  assert.deepEqual(manifest.icons.map((icon) => icon.sizes).sort(), ['192x192', '512x512']);
});
