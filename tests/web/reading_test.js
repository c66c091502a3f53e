// The page for screen readers, read from Chromium's accessibility tree: the
// text mirror holds exactly the characters of the headless player's
// snapshots, each row named by its spoken form; the live region announces,
// spoken, what is new (a pull-down's items and the one its bar moves to, what
// each graph command did, the screen shown anew when the help closes, the
// Extras in reading order), the picture is labelled with what it shows and
// described on each of the 15 graph screens, and keys still reach the program.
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
// region announces (all of them, or first), the picture's label and
// description, the spoken names of mirror rows.
const kTitle = ['Parabolx', 'Funktion auswerten', 'Funktion ermitteln', 'Schnittpunkte', 'Theorie',
                'Sonstiges', 'Parabolix 1,0', 'Lernprogramm für Schüler der Sekundarstufe I zum',
                'Arbeiten mit Quadratischen Funktionen'];
const kSteps = [
  { line: 'snap title', mirror: 'title', label: 'Textbildschirm von PX10', news: kTitle },
  { line: 'key Enter', key: 'Enter', news: ['Scheitelpunktsform', 'Normalform', 'allgemeine Form'] },
  { line: 'key Down', key: 'ArrowDown', news: ['Normalform'] },
  { line: 'key Up', key: 'ArrowUp', news: ['Scheitelpunktsform'] },
  { line: 'key Enter', key: 'Enter' },
  {
    line: 'snap dialog',
    mirror: 'dialog',
    news: [
      'Unterprogramm Scheitelpunktsform',
      'Schreibweise der Scheitelpunktsform: y gleich f von x gleich Klammer auf x plus d Klammer zu Quadrat plus e',
      'Gib nun bitte d und e ein!',
      'd gleich',
      'e gleich',
      'Eingabe d gleich leer',
    ],
  },
  { line: 'type 1', text: '1', news: ['Eingabe d gleich 1'] },
  { line: 'key Tab', key: 'Tab', news: ['Eingabe e gleich leer'] },
  { line: 'type -2', text: '-2', news: ['Eingabe e gleich minus 2'] },
  { line: 'key PgDn', key: 'PageDown' },
  {
    line: 'snap graph',
    mirror: 'graph',
    label: 'Grafik von PX10: Die Scheitelpunktsform y gleich f von x gleich Klammer auf x plus 1 Klammer zu Quadrat minus 2',
    announced: ['Scheitelpunkt:', 'S von minus 1 und minus 2', 'x01 gleich 0,414', 'x02 gleich minus 2,414',
                'D gleich 2', 'y größer oder gleich minus 2', 'Die Parabel ist nach oben geöffnet und so breit wie die Normalparabel.'],
    names: { 'S(-1 ;-2 )': 'S von minus 1 und minus 2', 'x01 =  .414': 'x01 gleich 0,414' },
    described: ['1 Einheit gleich 20 Pixel, sichtbar x von minus 9,5 bis 9,5 und y von minus 7 bis 7.',
                'Scheitelpunkt S von minus 1 und minus 2, im Bild links unten.',
                'Nullstelle x gleich 0,414, im Bild auf der x-Achse rechts.',
                'Die Parabel verlässt das Bild oben.', 'Im Bild fällt sie, dann steigt sie.'],
  },
  { line: 'key g', key: 'g', first: '1 Einheit gleich 25 Pixel, sichtbar x von minus 7,6 bis 7,6 und y von minus 5,6 bis 5,6.' },
  { line: 'key k', key: 'k', first: '1 Einheit gleich 20 Pixel, sichtbar x von minus 9,5 bis 9,5 und y von minus 7 bis 7.' },
  { line: 'key r', key: 'r', news: ['Raster an.'] },
  { line: 'key s', key: 's', news: ['Funktion ist gespeichert!'] },
  { line: 'key s', key: 's', news: ['Funktion ist gespeichert!'] }, // said again, though nothing changed
  { line: 'key z', key: 'z', first: 'Gespeicherte Funktion eingezeichnet: y gleich 1 x Quadrat plus 2 x plus minus 1.',
    described: ['Die gespeicherte Parabel ist nach oben geöffnet und so breit wie die Normalparabel.'] },
  { line: 'key c', key: 'c', news: ['Speicher ist wieder leer!'] },
  { line: 'key z', key: 'z', news: ['Keine Funktion gespeichert'] },
  { line: 'key d', key: 'd', first: 'Das Ergebnisblatt ist an den Druck gegeben.' },
  { line: 'key m', key: 'm', news: kTitle },
  { line: 'key s', key: 's' },
  { line: 'key s', key: 's' },
  { line: 'key h', key: 'h', first: 'Die Tastaturbelegung!' },
  { line: 'key Esc', key: 'Escape', news: kTitle }, // the help closed: the screen now shown
  { line: 'key s', key: 's' },
  { line: 'key s', key: 's' },
  {
    line: 'key e', key: 'e', // the Extras: each button and the box whole, in reading order
    news: ['lineare Funktionen', 'Im Unterprogramm Extras kannst', 'Du auch den allergrößten Teil',
           'von Aufgaben zu den anderen', 'in der Sekundarstufe I zu', 'behandelnden Funktionen lösen!',
           'Potenzfunktionen', 'Exponentialfunktionen', 'Funktionen 3. Grades', 'Sinusfunktionen',
           'Kosinusfunktionen', 'Tangensfunktionen', 'zum Hauptmenü'],
  },
];

let server;
let browser;
let work;

before(async () => {
  assert.ok(px10 && webFolder, 'PX10 and PX10_WEB name the program and the web folder');
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'px10-reading-'));
  playHeadless(px10, kSteps.filter((step) => step.mirror || step.key || step.text).map((step) => step.line), work);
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
  await page.addInitScript(() => {
    window.print = () => {};
  });
  try {
    await page.goto(server.url);
    await programWaits(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'stage',
                 'the program has the keyboard from the start');
    for (const step of kSteps) {
      if (step.key || step.text) {
        await handOver(page, () =>
          step.key ? page.keyboard.press(step.key) : page.keyboard.type(step.text));
      }
      const tree = await accessibilityTree(page);
      const news = tree.texts(tree.find('status'));
      const mirror = tree.mirror();
      if (step.mirror) {
        assert.deepEqual(mirror.texts, snapshotRows(work, step.mirror),
                         `${step.line}: the mirror holds the snapshot's characters`);
      }
      for (const [text, name] of Object.entries(step.names ?? {})) {
        const row = mirror.texts.findIndex((one) => one.trim() === text);
        assert.equal(mirror.names[row], name, `${step.line}: the row "${text}" is named so`);
      }
      if (step.label) {
        assert.equal(tree.find('image')?.name?.value, step.label, `${step.line}: the picture's label`);
      }
      if (step.news) {
        assert.deepEqual(news, step.news, `${step.line}: announced`);
      }
      if (step.first) {
        assert.equal(news[0], step.first, `${step.line}: announced first in ${JSON.stringify(news)}`);
      }
      for (const line of step.announced ?? []) {
        assert.ok(news.includes(line), `${step.line}: "${line}" announced in ${JSON.stringify(news)}`);
      }
      const description = tree.find('image')?.description?.value ?? '';
      for (const sentence of step.described ?? []) {
        assert.ok(description.includes(sentence), `${step.line}: "${sentence}" in "${description}"`);
      }
    }
  } finally {
    await page.close();
  }
});

// Each graph screen from the title screen, and a sentence its picture's
// description must hold: the task's results and where they lie in the view.
const kGraphScreens = [
  { name: 'vertex form', keys: 'Enter s', entries: ['1', '-2'],
    said: 'Scheitelpunkt S von minus 1 und minus 2, im Bild links unten.' },
  { name: 'normal form', keys: 'Enter n', entries: ['2', '1'],
    said: 'Nullstelle x gleich minus 1, der Scheitelpunkt, im Bild auf der x-Achse links.' },
  { name: 'general form', keys: 'Enter a', entries: ['2', '0', '-8'],
    said: 'Die Parabel ist nach oben geöffnet und schmaler als die Normalparabel.' },
  { name: 'from two zeros', keys: 'ArrowRight ArrowDown Enter', entries: ['1', '3'],
    said: 'Nullstelle x gleich 3, im Bild auf der x-Achse rechts.' },
  { name: 'from the vertex', keys: 'ArrowRight ArrowDown ArrowDown Enter', entries: ['2', '-1'],
    said: 'Scheitelpunkt S von 2 und minus 1, im Bild rechts unten.' },
  { name: 'from two points', keys: 'ArrowRight ArrowDown ArrowDown ArrowDown Enter',
    entries: ['1', '1', '2', '4'], said: 'Scheitelpunkt S von 0 und 0, im Bild im Ursprung.' },
  { name: 'line and parabola', keys: 's l', entries: ['0', '-1', '1', '0', '-1'],
    said: 'Ein Schnittpunkt S von 0 und minus 1, im Bild auf der y-Achse unten.' },
  { name: 'two parabolas', keys: 's z', entries: ['1', '', '', '-1', '', '2'],
    said: 'Die zweite Parabel ist nach unten geöffnet und so breit wie die Normalparabel.' },
  { name: 'linear', keys: 's s e l', entries: ['2', '-3'],
    said: 'Nullstelle x gleich 1,5, im Bild auf der x-Achse rechts.' },
  { name: 'power', keys: 's s e p', entries: ['1', '2'], said: 'Die Potenzkurve verlässt das Bild oben.' },
  { name: 'exponential', keys: 's s e e', entries: ['1', '2'], said: 'Im Bild steigt sie.' },
  { name: 'cubic', keys: 's s e f', entries: ['1', '-6', '11', '-6'],
    said: 'Die Kurve 3. Grades hat 3 verschiedene reelle Nullstellen. Nullstelle x gleich 3, im Bild auf der x-Achse rechts.' },
  { name: 'sine', keys: 's s e s', entries: ['2', '3'],
    said: 'Die Sinuskurve schwingt zwischen y gleich minus 2 und y gleich 2, mit der kleinsten Periode 2,094.' },
  { name: 'cosine', keys: 's s e k', entries: ['2', '3'], said: 'Die Kosinuskurve verlässt das Bild' },
  { name: 'tangent', keys: 's s e t', entries: ['1', '1'],
    said: 'Die Tangenskurve hat Polstellen im Abstand 3,142, die erste rechts vom Ursprung bei x gleich 1,571.' },
];

test('every graph screen describes its picture', { timeout: 120_000 }, async () => {
  const page = await browser.newPage();
  try {
    await page.goto(server.url);
    await programWaits(page);
    for (const screen of kGraphScreens) {
      for (const key of screen.keys.split(' ')) {
        await handOver(page, () => page.keyboard.press(key));
      }
      for (const [i, entry] of screen.entries.entries()) {
        if (i > 0) {
          await handOver(page, () => page.keyboard.press('Tab'));
        }
        if (entry) {
          await handOver(page, () => page.keyboard.type(entry));
        }
      }
      await handOver(page, () => page.keyboard.press('PageDown'));
      const tree = await accessibilityTree(page);
      const image = tree.find('image');
      assert.match(image.name.value, /^Grafik von PX10: /, screen.name);
      const description = image.description?.value ?? '';
      assert.match(description, /^1 Einheit gleich 20 Pixel, sichtbar x von minus 9,5 bis 9,5 und y von minus 7 bis 7\. Raster aus\. /,
                   `${screen.name}: the view first`);
      assert.ok(description.includes(screen.said), `${screen.name}: "${screen.said}" in "${description}"`);
      await handOver(page, () => page.keyboard.press('m'));
    }
    const tree = await accessibilityTree(page);
    assert.equal(tree.find('image').description?.value ?? '', '', 'no description off the graph screens');
  } finally {
    await page.close();
  }
});
