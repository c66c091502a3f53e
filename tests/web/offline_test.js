// The page as an app: kept by its service worker after one visit, it opens
// and runs a task with the browser offline; a changed build served from the
// same place is shown on the next visit, from one cache of its own; copies
// in two folders of one server keep one each; its manifest is one Chromium
// reads without errors; its files stay as small as README.md says. The page
// is served from a sub-folder, as from a school's web space.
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
  return tree.mirror().texts;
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
  await page.waitForFunction(async () =>
    (await navigator.serviceWorker.ready).active.state === 'activated');
  return page;
}

// The caches' names, sorted, once the page's worker is active and they are
// the expected ones, or ten seconds have passed: a worker that has just
// taken over may still be removing its folder's old ones, and on a loaded
// machine that takes a while.
async function cachesOnceSettled(page, expected) {
  await page.evaluate(async () => {
    const worker = (await navigator.serviceWorker.ready).active;
    while (worker.state !== 'activated') {
      await new Promise((resolve) => worker.addEventListener('statechange', resolve, { once: true }));
    }
  });
  const want = JSON.stringify([...expected].sort());
  let names = [];
  for (let tries = 0; tries < 100 && JSON.stringify(names) !== want; ++tries) {
    if (tries > 0) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    names = (await page.evaluate(() => caches.keys())).sort();
  }
  return names;
}

// The same program with one more line: another build, packed into work/NAME.
function changedBuild(name) {
  const program = path.join(work, `${name}-program`);
  const folder = path.join(work, name);
  fs.mkdirSync(program, { recursive: true });
  fs.copyFileSync(path.join(webFolder, 'px10.wasm'), path.join(program, 'px10.wasm'));
  fs.writeFileSync(path.join(program, 'px10.js'),
                   fs.readFileSync(path.join(webFolder, 'px10.js'), 'utf8') +
                     "\nwindow.px10Changed = 'neu';\n");
  const build = execFileSync(packer, [program, folder]).toString().trim();
  assert.notEqual(build, buildOf(webFolder));
  return { folder, build };
}

// The browser's offline switch leaves its check for a newer service worker
// on the network: the server stops answering as well.
async function goOffline(server, context) {
  await context.setOffline(true);
  server.down = true;
}

// The cache of a build kept for the page's folder.
const cacheOf = (build) => `px10 ${kBase} ${build}`;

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
    assert.deepEqual((await pageFiles(page)).caches, [cacheOf(build)]);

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

    const { folder: changed, build } = changedBuild('changed');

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
    assert.deepEqual(kept.caches, [cacheOf(buildOf(webFolder))], 'the old build kept alone');
    await meanwhile.close();

    server.folder = changed;

    const next = await context.newPage();
    await next.goto(server.url);
    await runTask(next);
    const files = await pageFiles(next);
    assert.equal(files.changed, 'neu', 'the changed program runs');
    assert.deepEqual(files.caches, [cacheOf(build)], 'the old build\'s cache is gone');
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

test('two copies in two folders of one server keep a cache each, and both open offline', { timeout: 90_000 }, async () => {
  const other = changedBuild('other');
  const kOther = '/site/other/';
  const kOurs = '/site/px10/';
  const server = await servePage(webFolder, { base: kOurs, others: { [kOther]: other.folder } });
  const context = await browser.newContext();
  try {
    // What a worker that named its cache by the build alone kept in each folder.
    const start = await context.newPage();
    await start.goto(`${server.url}manifest.webmanifest`);
    await start.evaluate(async (folders) => {
      for (const [name, folder] of folders) {
        await (await caches.open(name)).put(`${folder}index.html`, new Response('alt'));
      }
    }, [['px10-0ld0the4', kOther], ['px10-0ld0ours', kOurs]]);
    await start.close();

    const theirs = await visit(context, server.origin + kOther);
    const left = ['px10 /site/other/ ' + other.build, 'px10-0ld0ours'];
    assert.deepEqual(await cachesOnceSettled(theirs, left), left,
                     'the other folder\'s old cache gone, ours kept');
    const ours = await visit(context, server.url);
    const both = ['px10 /site/other/ ' + other.build, `px10 ${kOurs} ${buildOf(webFolder)}`];
    assert.deepEqual(await cachesOnceSettled(ours, both), both.sort(), 'a cache each');

    await goOffline(server, context);
    for (const [page, changed] of [[ours, null], [theirs, 'neu']]) {
      await page.reload();
      await runTask(page);
      const files = await pageFiles(page);
      assert.ok(files.controlled, 'answered by its service worker');
      assert.equal(files.changed, changed, 'each folder its own build');
    }
  } finally {
    await context.close();
    await server.close();
  }
});

test('the page\'s files stay within the size README.md gives', () => {
  const readme = fs.readFileSync(new URL('../../README.md', import.meta.url), 'utf8');
  const stated = /nine files are at most ([\d,]+) bytes/.exec(readme.replace(/\s+/g, ' '));
  assert.ok(stated, 'README.md states a bound');
  const files = fs.readdirSync(webFolder);
  assert.equal(files.length, 9);
  const bytes = files.reduce((sum, name) => sum + fs.statSync(path.join(webFolder, name)).size, 0);
  assert.ok(bytes <= Number(stated[1].replaceAll(',', '')), `${bytes} bytes`);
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
