// The page by keyboard and the device keyboard: the keys no screen uses, and
// modified keys the program does not know, stay the browser's; Tab leaves
// the picture where the screen does not move with it, a focused link takes
// Enter, and "d" says where the sheet went; the device keyboard goes once no
// field waits, and while it is up the picture keeps its size and place.
// Run by run.sh: PX10 names the native program, PX10_WEB the web folder.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { sharePageAndBrowser } from './page_and_browser.js';
import { accessibilityTree, handOver, playHeadless, programWaits, snapshotRows } from './page_session.js';

const px10 = process.env.PX10;
const webFolder = process.env.PX10_WEB;

// Keys the browser has for itself: reload, address bar, another tab, back
// (F1 shows the page's list of keys).
const kBrowserKeys = ['F5', 'F6', 'F10', 'Control+Tab', 'Control+PageDown', 'Alt+d',
                      'Alt+ArrowLeft', 'Shift+ArrowDown', 'Alt+1'];

let work;
before(() => {
  assert.ok(px10 && webFolder, 'PX10 and PX10_WEB name the program and the web folder');
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'px10-keyboard-'));
});
after(() => fs.rmSync(work, { recursive: true, force: true }));
const shared = sharePageAndBrowser(webFolder);

// Every key event as it left the page: whether the page kept it from the browser.
function recordKeys() {
  window.px10Keys = [];
  window.addEventListener('keydown', (event) => {
    if (!['Alt', 'Control', 'Shift', 'Meta'].includes(event.key)) {
      window.px10Keys.push({ key: event.key, kept: event.defaultPrevented });
    }
  });
  window.print = () => {};
}

async function openPage(options = {}) {
  const context = await shared.browser.newContext(options);
  await context.addInitScript(recordKeys);
  const page = await context.newPage();
  await page.goto(shared.server.url);
  await programWaits(page);
  return { context, page };
}

const press = (page, key) => handOver(page, () => page.keyboard.press(key));
const keptKeys = (page) => page.evaluate(() => window.px10Keys.splice(0));
const focused = (page) => page.evaluate(() => document.activeElement.id);

async function mirrorIs(page, lines, name) {
  playHeadless(px10, [...lines, `snap ${name}`], work);
  const tree = await accessibilityTree(page);
  assert.deepEqual(tree.mirror().texts, snapshotRows(work, name),
                   `the ${name} screen`);
}

test('the browser keeps its keys, the program gets its own', { timeout: 60_000 }, async () => {
  const { context, page } = await openPage();
  try {
    await press(page, 'Alt+f'); // a menu's letter: the program's
    await press(page, 'Escape');
    await press(page, 'Enter');
    await press(page, 'Enter');
    assert.deepEqual((await keptKeys(page)).map((key) => key.kept), [true, true, true, true]);
    for (const key of kBrowserKeys) {
      await page.keyboard.press(key);
    }
    assert.deepEqual(await keptKeys(page), kBrowserKeys.map((key) => ({
      key: key.split('+').at(-1), kept: false,
    })), 'none kept from the browser');
    await press(page, 'Tab'); // the dialog's next field
    assert.deepEqual(await keptKeys(page), [{ key: 'Tab', kept: true }]);
    assert.equal(await focused(page), 'stage', 'Tab moves between the fields');
    await mirrorIs(page, ['key Alt+f', 'key Esc', 'key Enter', 'key Enter', 'key Tab'], 'dialog');
  } finally {
    await context.close();
  }
});

test('Tab leaves the picture of a graph screen for the sheet\'s link, which takes Enter', { timeout: 60_000 }, async () => {
  const { context, page } = await openPage();
  try {
    const lines = ['key Enter', 'key Enter', 'key PgDn', 'key d'];
    for (const key of ['Enter', 'Enter', 'PageDown', 'd']) {
      await press(page, key);
    }
    const tree = await accessibilityTree(page);
    const news = tree.texts(tree.find('status'));
    assert.equal(news[0], 'Das Ergebnisblatt ist an den Druck gegeben.');
    assert.match(news[1], /Tab zum Link „Ergebnisblatt als Textdatei speichern“/);

    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'download', 'Tab leaves the picture');
    const download = page.waitForEvent('download');
    await page.keyboard.press('Enter');
    assert.equal((await download).suggestedFilename(), 'px10-ergebnis.txt', 'Enter downloads');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(page), 'stage', 'and Shift+Tab comes back');
    await keptKeys(page);
    await mirrorIs(page, lines, 'graph');

    await press(page, 'g');
    assert.deepEqual(await keptKeys(page), [{ key: 'g', kept: true }]);
    await mirrorIs(page, [...lines, 'key g'], 'zoomed');
  } finally {
    await context.close();
  }
});

test('the device keyboard stays for a field only, and moves nothing while it is up', { timeout: 60_000 }, async () => {
  const { context, page } = await openPage({
    viewport: { width: 375, height: 667 }, hasTouch: true, isMobile: true,
  });
  const tapCell = async (row, col) => {
    const box = await page.locator('#screen').boundingBox();
    await handOver(page, () => page.touchscreen.tap(box.x + ((col - 0.5) * box.width) / 80,
                                                    box.y + ((row - 0.5) * box.height) / 25));
  };
  try {
    await tapCell(1, 20);
    await tapCell(3, 15);
    await tapCell(9, 15); // the field d
    assert.equal(await focused(page), 'typing', 'the device keyboard is up');
    const before = await page.locator('#screen').boundingBox();
    await page.setViewportSize({ width: 375, height: 360 }); // as the keyboard takes its room
    await page.evaluate(() => new Promise(requestAnimationFrame));
    assert.deepEqual(await page.locator('#screen').boundingBox(), before, 'the picture stays');

    await handOver(page, () => page.keyboard.insertText('2'));
    const box = await page.locator('#keys button[data-label="Bild↓"]').boundingBox();
    await handOver(page, () => page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2));
    assert.equal(await focused(page), 'stage', 'no field waits: the device keyboard goes');
    await page.setViewportSize({ width: 375, height: 667 });
    assert.deepEqual(await page.locator('#screen').boundingBox(), before);
    await mirrorIs(page, ['click 1 20', 'click 3 15', 'click 9 15', 'type 2', 'key PgDn'], 'graph');
  } finally {
    await context.close();
  }
});
