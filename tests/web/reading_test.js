// The page for screen readers, read from Chromium's accessibility tree: the
// text mirror holds exactly the characters of the headless player's
// snapshots, the live region announces what is new (a pull-down's items and
// the one its bar moves to included), the picture is labelled
// with what it shows, and keys still reach the program.
// Run by run.sh: PX10 names the native program, PX10_WEB the web folder.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launchChromium } from './chromium.js';
import { servePage } from './page_server.js';
import { accessibilityTree, handOver, playHeadless, programWaits, snapshotRows } from './page_session.js';

const px10 = process.env.PX10;
const webFolder = process.env.PX10_WEB;

// Play-script lines, the keys the page gets for them, and what the page's
// reader must then show: a snapshot the mirror equals, the lines the live
// region announces, the picture's label.
const kSteps = [
  { line: 'snap title', mirror: 'title', label: 'Textbildschirm von PX10' },
  { line: 'key Enter', key: 'Enter', news: ['Scheitelpunktsform', 'Normalform', 'allgemeine Form'] },
  { line: 'key Down', key: 'ArrowDown', news: ['Normalform'] },
  { line: 'key Up', key: 'ArrowUp', news: ['Scheitelpunktsform'] },
  { line: 'key Enter', key: 'Enter' },
  {
    line: 'snap dialog',
    mirror: 'dialog',
    news: [
      'Unterprogramm >Scheitelpunktsform<',
      'Schreibweise der Scheitelpunktsform : y = ƒ(x) = (x + d)² + e',
      'Gib nun bitte d und e ein !',
      'd = e =',
      'Eingabe d = leer',
    ],
  },
  { line: 'type 1', text: '1', news: ['Eingabe d = 1'] },
  { line: 'key Tab', key: 'Tab', news: ['Eingabe e = leer'] },
  { line: 'type -2', text: '-2', news: ['Eingabe e = -2'] },
  { line: 'key PgDn', key: 'PageDown' },
  {
    line: 'snap graph',
    mirror: 'graph',
    label: 'Grafik von PX10: Die Scheitelpunktsform y = ƒ(x) = (x + 1)² -2',
    announced: ['Scheitelpunkt :', 'S(-1 ;-2 )', 'x01 = .414', 'D = 2'],
  },
  { line: 'key g', key: 'g', news: 'unchanged' }, // zoomed: nothing new to read
];

let server;
let browser;
let work;

before(async () => {
  assert.ok(px10 && webFolder, 'PX10 and PX10_WEB name the program and the web folder');
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'px10-reading-'));
  playHeadless(px10, kSteps.map((step) => step.line), work);
  server = await servePage(webFolder);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
  fs.rmSync(work, { recursive: true, force: true });
});

test('a screen reader follows the title, a dialog and a graph screen', { timeout: 90_000 }, async () => {
  const page = await browser.newPage();
  try {
    await page.goto(server.url);
    await programWaits(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'stage',
                 'the program has the keyboard from the start');
    let lastNews = [];
    for (const step of kSteps) {
      if (step.key || step.text) {
        await handOver(page, () =>
          step.key ? page.keyboard.press(step.key) : page.keyboard.type(step.text));
      }
      const tree = await accessibilityTree(page);
      const news = tree.texts(tree.find('status'));
      if (step.mirror) {
        const mirror = tree.find('region', 'Bildschirmtext');
        assert.ok(mirror, 'the text mirror is in the accessibility tree');
        assert.deepEqual(tree.texts(mirror), snapshotRows(work, step.mirror),
                         `${step.line}: the mirror holds the snapshot's characters`);
      }
      if (step.label) {
        assert.equal(tree.find('image')?.name?.value, step.label, `${step.line}: the picture's label`);
      }
      if (step.news === 'unchanged') {
        assert.deepEqual(news, lastNews, `${step.line}: nothing announced`);
      } else if (step.news) {
        assert.deepEqual(news, step.news, `${step.line}: announced`);
      }
      for (const line of step.announced ?? []) {
        assert.ok(news.includes(line), `${step.line}: "${line}" announced in ${JSON.stringify(news)}`);
      }
      lastNews = news;
    }
  } finally {
    await page.close();
  }
});
