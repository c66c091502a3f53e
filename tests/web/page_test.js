// Drives the web page in headless Chromium by keys, mouse and touch. Every
// picture the page shows must be the headless player's snapshot of the same
// input, at twice its size: the graphics screen pixel for pixel, the text
// screen's 400 rows sharply scaled to the same 960; and every beep must reach
// Web Audio. Run by run.sh: PX10 names the native program, PX10_WEB the web
// folder, PX10_COMPARE the picture comparison.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { before, test } from 'node:test';

import { PNG } from 'pngjs';

import { sharePageAndBrowser } from './page_and_browser.js';

const px10 = process.env.PX10;
const webFolder = process.env.PX10_WEB;
const compare = process.env.PX10_COMPARE;

// A viewport whose picture beside the keys is 1280x960, a whole step.
const kViewport = { width: 1560, height: 960 };
// The text screen's rows are no whole step: the browser's linear filter
// weighs their edges a few levels of 255 its own way.
const kTextTolerance = 32;

// Key names of play scripts as the browser's keyboard calls them.
const kBrowserKeys = {
  Esc: 'Escape',
  PgDn: 'PageDown',
  PgUp: 'PageUp',
  Up: 'ArrowUp',
  Down: 'ArrowDown',
  Left: 'ArrowLeft',
  Right: 'ArrowRight',
  Space: ' ',
};

// One input as a play-script line and as what the page gets for it.
const key = (name) => ({
  line: `key ${name}`,
  act: (page) => page.keyboard.press(kBrowserKeys[name] ?? name),
});
const type = (text) => ({ line: `type ${text}`, act: (page) => page.keyboard.type(text) });
const click = (row, col) => ({
  line: `click ${row} ${col}`,
  act: async (page) => {
    const at = await cellCentre(page, row, col);
    await page.mouse.click(at.x, at.y);
  },
});
const drag = (row, col, row2, col2) => ({
  line: `drag ${row} ${col} ${row2} ${col2}`,
  act: async (page) => {
    const from = await cellCentre(page, row, col);
    const to = await cellCentre(page, row2, col2);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps: 4 });
    await page.mouse.up();
  },
});
// A tap on a cell; on an input field it must bring up the device's keyboard.
const tap = (row, col, { field = false } = {}) => ({
  line: `click ${row} ${col}`,
  act: async (page) => {
    const at = await cellCentre(page, row, col);
    await page.touchscreen.tap(at.x, at.y);
    const focused = await page.evaluate(() => document.activeElement.id === 'typing');
    assert.equal(focused, field, `device keyboard after the tap on ${row},${col}`);
  },
});
const touchDrag = (row, col, row2, col2) => ({
  line: `drag ${row} ${col} ${row2} ${col2}`,
  act: async (page) => {
    const from = await cellCentre(page, row, col);
    const to = await cellCentre(page, row2, col2);
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, at) =>
      cdp.send('Input.dispatchTouchEvent', {
        type,
        touchPoints: at ? [{ x: at.x, y: at.y }] : [],
      });
    await touch('touchStart', from);
    for (let step = 1; step <= 4; ++step) {
      await touch('touchMove', {
        x: from.x + ((to.x - from.x) * step) / 4,
        y: from.y + ((to.y - from.y) * step) / 4,
      });
    }
    await touch('touchEnd');
    await cdp.detach();
  },
});
// A key of the row below the picture, tapped.
const screenKey = (name, label = name) => ({
  line: `key ${name}`,
  act: async (page) => {
    const box = await page.locator(`#keys button[data-label="${label}"]`).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  },
});
// A key of the row below the picture as a screen reader presses it: a click alone.
const clickedKey = (name, label = name) => ({
  line: `key ${name}`,
  act: (page) => page.locator(`#keys button[data-label="${label}"]`).evaluate((button) => {
    button.click();
  }),
});
// Text typed on the device's own keyboard: input without key events.
const deviceType = (text) => ({
  line: `type ${text}`,
  act: (page) => page.keyboard.insertText(text),
});
const snap = (name) => ({ line: `snap ${name}`, snap: name });

const openTask = [key('Enter'), key('Enter')];
const vertexGraph = [...openTask, type('1'), key('Tab'), type('-2'), key('PgDn')];
// Two points whose function has an 80-character line and one longer.
const longestSheetGraph = [
  key('Right'), key('Down'), key('Down'), key('Down'), key('Enter'), type('0.0000011'), key('Tab'),
  type('7'), key('Tab'), type('2e-7'), key('Tab'), type('9.99999999999999'), key('PgDn'),
];

const kCases = [
  {
    name: 'the title screen, drawn again only when it changes',
    steps: [
      snap('title'),
      { ...key('x'), unchanged: true },
      { ...key('Home'), unchanged: true },
      snap('title_again'),
    ],
  },
  {
    name: 'the vertex form by keys, its graph screen and its commands',
    steps: [
      ...openTask,
      snap('dialog'),
      type('1'),
      key('Tab'),
      type('-2'),
      key('PgDn'),
      snap('graph'),
      key('g'),
      snap('zoomed'),
      key('r'),
      snap('grid'),
      key('z'), // nothing stored: a beep
      snap('nothing_stored'),
      key('m'),
      snap('menu'),
      key('Alt+s'),
      snap('alt_menu'),
    ],
  },
  {
    name: 'a menu choice by mouse clicks and a dialog dragged by the mouse',
    steps: [
      click(1, 73),
      snap('open'),
      click(4, 62),
      snap('help'),
      key('Esc'),
      click(1, 20),
      click(3, 15),
      drag(3, 20, 6, 30),
      snap('dragged'),
      key('Esc'),
      key('m'),
      click(1, 73),
      { ...click(5, 62), ends: true }, // "Programm verlassen"
    ],
  },
  {
    name: 'the vertex form by taps and on-screen keys only',
    touch: true,
    steps: [
      tap(1, 20),
      tap(3, 15),
      snap('dialog'),
      tap(9, 15, { field: true }),
      deviceType('12'),
      screenKey('Backspace', '◄─'),
      tap(9, 32, { field: true }),
      deviceType('-2'),
      snap('typed'),
      touchDrag(3, 30, 5, 26),
      snap('dragged'),
      screenKey('PgDn', 'Bild↓'),
      snap('graph'),
      screenKey('g'),
      snap('zoomed'),
      screenKey('z'),
      screenKey('m'),
      snap('menu'),
    ],
  },
  {
    name: 'on-screen keys clicked as a screen reader does, and a tap acting once',
    touch: true,
    steps: [
      tap(1, 20),
      tap(3, 15),
      clickedKey('PgDn', 'Bild↓'),
      clickedKey('g'),
      snap('zoomed'),
      screenKey('g'),
      snap('zoomed_again'),
      clickedKey('m'),
      snap('menu'),
    ],
  },
  {
    name: 'a theory page beeping at each guide dot',
    steps: [click(1, 61), click(4, 50), snap('normal_form'), key('Space'), snap('menu')],
  },
  {
    name: 'a run-time error in a task, its error screen and the way back',
    steps: [...openTask, type('1E200'), key('Tab'), type('1'), key('PgDn'), snap('error'),
            key('w'), snap('menu')],
  },
  {
    name: 'a result sheet printed to text',
    printed: 'dialog',
    steps: [...vertexGraph, key('d'), snap('printed')],
  },
  {
    name: 'the longest result sheet in the print view of A4 and Letter',
    printed: 'dialog',
    printView: true,
    steps: [...longestSheetGraph, key('d'), snap('printed')],
  },
  {
    name: 'a result sheet downloaded where the browser cannot print',
    printed: 'download',
    steps: [...vertexGraph, key('d'), snap('printed')],
  },
];

before(() => assert.ok(px10 && webFolder && compare, 'PX10, PX10_WEB and PX10_COMPARE are set'));
const shared = sharePageAndBrowser(webFolder);

for (const testCase of kCases) {
  test(testCase.name, { timeout: 90_000 }, async () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'px10-web-'));
    try {
      await runCase(testCase, work);
    } finally {
      fs.rmSync(work, { recursive: true, force: true });
    }
  });
}

async function runCase(testCase, work) {
  const snapshots = playHeadless(testCase, work);
  const context = await shared.browser.newContext({
    viewport: kViewport,
    hasTouch: Boolean(testCase.touch),
  });
  await context.addInitScript(recordPageOutput);
  if (testCase.printed === 'download') {
    await context.addInitScript(() => {
      window.print = undefined;
    });
  }
  const page = await context.newPage();
  const downloads = [];
  page.on('download', (download) => downloads.push(download));
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(`console error: ${message.text()}`);
    }
  });
  try {
    await page.goto(shared.server.url);
    await programWaits(page);
    assert.equal(await page.locator('#keys').isVisible(), Boolean(testCase.touch),
                 'on-screen keys shown on touch devices only');
    for (const step of testCase.steps) {
      if (step.snap) {
        await compareWithSnapshot(page, work, step.snap);
      } else if (step.ends) {
        await step.act(page);
        await page.waitForFunction(() => document.documentElement.dataset.px10 === 'ended');
        assert.match(await page.locator('#status').innerText(), /PX10 ist beendet/);
      } else {
        const draws = await page.evaluate(() => window.px10Draws);
        const wakes = await wakesOf(page);
        await step.act(page);
        // The input reached the program, and the program waits for the next.
        await page.waitForFunction(
          (before) => Number(document.documentElement.dataset.px10Wakes) > before, wakes);
        await programWaits(page);
        if (step.unchanged) {
          const now = await page.evaluate(() => window.px10Draws);
          assert.equal(now, draws, `${step.line}: no redraw`);
        }
      }
    }
    if (testCase.printed) {
      const printed = await compareSheet(page, work, testCase.printed, downloads);
      if (testCase.printView) {
        await comparePrintView(page, work, printed);
      }
    }
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
  assert.ok(snapshots > 0);
}

// Runs the same input through the headless player; returns the number of snapshots.
function playHeadless(testCase, work) {
  const script = path.join(work, 'script.txt');
  fs.writeFileSync(script, testCase.steps.map((step) => step.line).join('\n') + '\n');
  execFileSync(px10, ['--play', script, '--out', work, '--printer', path.join(work, 'sheet.prn')]);
  return testCase.steps.filter((step) => step.snap).length;
}

// The page's sounds and printouts, recorded before its own script runs.
function recordPageOutput() {
  window.px10Tones = [];
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (when) {
    window.px10Tones.push({ type: this.type, hz: this.frequency.value, start: when });
    return start.apply(this, arguments);
  };
  const stop = OscillatorNode.prototype.stop;
  OscillatorNode.prototype.stop = function (when) {
    const tone = window.px10Tones[window.px10Tones.length - 1];
    tone.seconds = when - tone.start;
    return stop.apply(this, arguments);
  };
  window.px10Draws = 0;
  const draw = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function () {
    window.px10Draws += 1;
    return draw.apply(this, arguments);
  };
  window.px10Prints = 0;
  window.print = () => {
    window.px10Prints += 1;
  };
}

async function programWaits(page) {
  await page.waitForFunction(() => document.documentElement.dataset.px10 === 'waiting');
}

function wakesOf(page) {
  return page.evaluate(() => Number(document.documentElement.dataset.px10Wakes));
}

async function cellCentre(page, row, col) {
  const box = await page.locator('#screen').boundingBox();
  const size = await page.evaluate(() => {
    const [width, height] = document.getElementById('screen').dataset.picture.split('x');
    return { width: Number(width), height: Number(height) };
  });
  return {
    x: box.x + ((col - 0.5) * 8 * box.width) / size.width,
    y: box.y + ((row - 0.5) * 16 * box.height) / size.height,
  };
}

async function compareWithSnapshot(page, work, name) {
  const shot = path.join(work, `${name}-page.png`);
  await page.locator('#screen').screenshot({ path: shot });
  const snapshot = path.join(work, `${name}.png`);
  const { width, height } = PNG.sync.read(fs.readFileSync(shot));
  assert.deepEqual([width, height], [1280, 960], `${name}: twice the size of 640x480`);
  const textScreen = PNG.sync.read(fs.readFileSync(snapshot)).height === 400;
  execFileSync(compare, [shot, snapshot, String(textScreen ? kTextTolerance : 0)],
               { stdio: ['ignore', 'ignore', 'inherit'] });

  const text = fs.readFileSync(path.join(work, `${name}.txt`), 'utf8');
  const beeps = Number(/^beeps (\d+)$/m.exec(text)[1]);
  const tones = await page.evaluate(() => window.px10Tones);
  assert.equal(tones.length, beeps, `${name}: beeps sounded`);
  for (const tone of tones) {
    assert.deepEqual(tone, { type: 'square', hz: 800, start: tone.start, seconds: tone.seconds });
    assert.ok(Math.abs(tone.seconds - 0.2) < 1e-6, `${name}: a beep of 0.2 s`);
  }
}

// The sheet on the page for printing and for download holds the printer file's lines.
async function compareSheet(page, work, way, downloads) {
  const sheetFile = path.join(work, 'sheet.prn');
  const printed = execFileSync('iconv', ['-f', 'CP437', '-t', 'UTF-8', sheetFile])
    .toString('utf8')
    .replaceAll('\r\n', '\n');
  assert.ok(printed.split('\n').length > 5, 'the printer file holds a sheet');
  const page_ = await page.evaluate(async () => {
    const link = document.getElementById('download');
    return {
      prints: window.px10Prints,
      sheet: document.getElementById('sheet').textContent,
      download: link.hidden ? null : await (await fetch(link.href)).text(),
    };
  });
  assert.equal(page_.sheet, printed);
  assert.equal(page_.download, printed, 'offered for download');
  if (way === 'dialog') {
    assert.equal(page_.prints, 1, 'the print dialog opened once');
    assert.equal(downloads.length, 0);
  } else {
    assert.equal(downloads.length, 1, 'downloaded at once');
    assert.equal(downloads[0].suggestedFilename(), 'px10-ergebnis.txt');
    assert.equal(fs.readFileSync(await downloads[0].path(), 'utf8'), printed);
  }
  for (const line of printed.split('\n')) {
    assert.ok([...line].length <= 80, `a line of at most 80 columns: ${line}`);
  }
  return printed;
}

// The page as the browser prints it on A4 and on Letter, read back from the
// PDF: each line of the sheet on one printed line, all of them inside
// margins of 15 mm.
async function comparePrintView(page, work, printed) {
  const kMarginPoints = (15 / 25.4) * 72;
  const kTolerancePoints = 1;
  // pdftotext gives a run of blanks as one.
  const words = (line) => line.trim().replace(/ +/g, ' ');
  const lines = printed.split('\n').map(words).filter((line) => line !== '');
  assert.ok(printed.split('\n').some((line) => [...line].length === 80),
            'the sheet has a line of 80 columns');
  for (const format of ['A4', 'Letter']) {
    const pdf = path.join(work, `${format}.pdf`);
    await page.pdf({ path: pdf, format });
    const text = execFileSync('pdftotext', ['-layout', pdf, '-']).toString('utf8');
    const shown = text.split(/\n|\f/).map(words).filter((line) => line !== '');
    assert.deepEqual(shown, lines, `${format}: the sheet's lines, each whole`);
    const boxes = execFileSync('pdftotext', ['-bbox', pdf, '-']).toString('utf8');
    const pageSize = boxes.match(/<page width="([\d.]+)" height="([\d.]+)">/);
    assert.ok(pageSize, `${format}: a page`);
    const [width, height] = [Number(pageSize[1]), Number(pageSize[2])];
    const placed = [...boxes.matchAll(
      /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g)];
    assert.ok(placed.length > 0, `${format}: words on the page`);
    for (const [, xMin, yMin, xMax, yMax, word] of placed) {
      assert.ok(Number(xMin) >= kMarginPoints - kTolerancePoints &&
                  Number(xMax) <= width - kMarginPoints + kTolerancePoints &&
                  Number(yMin) >= kMarginPoints - kTolerancePoints &&
                  Number(yMax) <= height - kMarginPoints + kTolerancePoints,
                `${format}: "${word}" at ${xMin}-${xMax}, ${yMin}-${yMax} inside the margins`);
    }
  }
}
