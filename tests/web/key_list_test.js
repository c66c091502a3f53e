// F1's list of keys on the page, read from Chromium's accessibility tree: F1
// and, on a touch device, the "Tasten" key open a modal dialog in German with
// the rows of the screen on show and the page's own keys; Esc, F1 or its
// button close it and give the focus back. No key meanwhile reaches the
// program: it never wakes, and its screen is the headless player's snapshot
// of the same input without them.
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

const kFullScreen = ['Alt+Enter', 'zwischen Fenster und Vollbild umschalten'];
const kPictureKey = ['F2', 'das Bild des Bildschirms als PNG-Datei speichern'];
const kDialogRows = [
  ['Tab', 'zum nächsten Feld (auch Enter und Pfeil ab)'],
  ['Shift+Tab', 'zum vorigen Feld (auch Pfeil auf)'],
  ['Bild↓', 'Eingabe fertig: rechnen'],
  ['Esc', 'Eingabe fertig: rechnen'],
];
const kGraphRows = [
  ['m, Esc', 'zurück zum Hauptmenü'],
  ['g', 'Vergrößern des Abstandes im Koordinatensystem'],
];

let work;
before(() => {
  assert.ok(px10 && webFolder, 'PX10 and PX10_WEB name the program and the web folder');
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'px10-key-list-'));
  playHeadless(px10, ['key Enter', 'key Enter', 'type 1', 'key Tab', 'type -2', 'snap dialog',
                      'key PgDn', 'snap graph'], work);
});
after(() => fs.rmSync(work, { recursive: true, force: true }));
const shared = sharePageAndBrowser(webFolder);

// The rows of the list as the accessibility tree gives them, each term with
// its description in order; null while no list is open.
async function listedRows(page) {
  const tree = await accessibilityTree(page);
  const dialog = tree.find('dialog', 'Tasten');
  if (!dialog) {
    return null;
  }
  const rows = [];
  const walk = (node) => {
    if (node.role?.value === 'term') {
      rows.push([tree.textOf(node)]);
    } else if (node.role?.value === 'definition') {
      rows.at(-1).push(tree.textOf(node));
    } else {
      tree.children(node).forEach(walk);
    }
  };
  walk(dialog);
  return rows;
}

function wakesOf(page) {
  return page.evaluate(() => Number(document.documentElement.dataset.px10Wakes));
}

async function mirrorRows(page) {
  const tree = await accessibilityTree(page);
  return tree.mirror().texts;
}

function assertHasRows(rows, expected, where) {
  assert.ok(rows, `${where}: the list is open`);
  for (const row of expected) {
    assert.ok(rows.some((listed) => listed[0] === row[0] && listed[1] === row[1]),
              `${where}: ${row.join(' ')} in ${JSON.stringify(rows)}`);
  }
  assert.deepEqual(rows.slice(-2), [kFullScreen, kPictureKey], `${where}: the page's own keys last`);
}

// Opens the list by open(), reads it, closes it by close(), and checks the
// program took nothing and the focus came back to where it was.
async function openAndClose(page, open, close, expected, where) {
  const wakes = await wakesOf(page);
  const focused = await page.evaluate(() => document.activeElement.id);
  await open();
  await page.waitForFunction(() => document.getElementById('key-list').open);
  assertHasRows(await listedRows(page), expected, where);
  assert.equal(await page.evaluate(() => document.getElementById('key-list').contains(document.activeElement)),
               true, `${where}: the focus in the list`);
  await close();
  await page.waitForFunction(() => !document.getElementById('key-list').open);
  assert.equal(await listedRows(page), null, `${where}: the list is closed`);
  assert.equal(await page.evaluate(() => document.activeElement.id), focused,
               `${where}: the focus back`);
  assert.equal(await wakesOf(page), wakes, `${where}: nothing reached the program`);
}

test('F1 opens the list on a dialog and a graph screen, Esc and F1 close it', { timeout: 90_000 }, async () => {
  const page = await shared.browser.newPage();
  try {
    await page.goto(shared.server.url);
    await programWaits(page);
    for (const step of [() => page.keyboard.press('Enter'), () => page.keyboard.press('Enter'),
                        () => page.keyboard.type('1'), () => page.keyboard.press('Tab'),
                        () => page.keyboard.type('-2')]) {
      await handOver(page, step);
    }
    await openAndClose(page, () => page.keyboard.press('F1'), () => page.keyboard.press('Escape'),
                       kDialogRows, 'dialog');
    assert.deepEqual(await mirrorRows(page), snapshotRows(work, 'dialog'),
                     'the dialog with its entries as they were');
    await handOver(page, () => page.keyboard.press('PageDown'));
    await openAndClose(page, () => page.keyboard.press('F1'), () => page.keyboard.press('F1'),
                       kGraphRows, 'graph screen');
    assert.deepEqual(await mirrorRows(page), snapshotRows(work, 'graph'), 'the graph screen as it was');
  } finally {
    await page.close();
  }
});

test('on a touch device the "Tasten" key opens the list and its button closes it', { timeout: 90_000 }, async () => {
  const context = await shared.browser.newContext({ hasTouch: true });
  try {
    const page = await context.newPage();
    await page.goto(shared.server.url);
    await programWaits(page);
    const tap = async (selector) => {
      const box = await page.locator(selector).boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    };
    const tasten = page.getByRole('button', { name: 'Tasten' });
    assert.ok(await tasten.isVisible(), 'the "Tasten" key shown with the on-screen keys');
    await tasten.focus();
    await openAndClose(page, () => tap('#key-list-open'), () => tap('#key-list-close'),
                       [['Alt+F', 'Menü Fkt.auswerten, Fkt.ermitteln']], 'title screen');
  } finally {
    await context.close();
  }
});

test('without a touch screen the "Tasten" key is not shown', { timeout: 30_000 }, async () => {
  const page = await shared.browser.newPage();
  try {
    await page.goto(shared.server.url);
    await programWaits(page);
    assert.equal(await page.locator('#key-list-open').isVisible(), false);
  } finally {
    await page.close();
  }
});
