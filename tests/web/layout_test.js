// The page at the sizes of a laptop, a school notebook, an old projector, a
// tablet upright and a phone both ways: the picture as large as the viewport
// lets it be, in one place for the text and the graphics screen, sharply
// scaled from the headless player's snapshot, its strokes evenly wide; beside
// or below it the keys of the screen shown, from the program, each of them in
// view on a desktop's screen, and the result sheet's link, in view, only while
// the screen can print one. PX10_SHOTS names a folder for the screenshots.
// Run by run.sh: PX10 the native program, PX10_WEB the web folder,
// PX10_COMPARE the picture comparison.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { before, test } from 'node:test';

import { sharePageAndBrowser } from './page_and_browser.js';
import { handOver, playHeadless, programWaits } from './page_session.js';

const px10 = process.env.PX10;
const webFolder = process.env.PX10_WEB;
const compare = process.env.PX10_COMPARE;
const shots = process.env.PX10_SHOTS;

// The browser's linear filter weighs the edge pixels its own way: a few
// levels of 255 off, where nearest neighbour or a picture out of place would
// be far more.
const kTolerance = 32;

// desktop: every key of the legend in view, and the picture at least 85 % of
// the viewport along one side.
const kViewports = [
  { name: 'laptop 1920x1080', width: 1920, height: 1080, beside: true, picture: [1440, 1080],
    desktop: true },
  { name: 'notebook 1366x768', width: 1366, height: 768, beside: true, picture: [1024, 768],
    desktop: true },
  { name: 'projector 1024x768', width: 1024, height: 768, beside: false, picture: [871, 653],
    desktop: true },
  { name: 'tablet upright 768x1024', width: 768, height: 1024, touch: true, beside: false,
    picture: [768, 576] },
  { name: 'phone 375x667', width: 375, height: 667, touch: true, beside: false,
    picture: [375, 281] },
  { name: 'phone across 667x375', width: 667, height: 375, touch: true, beside: true,
    picture: [387, 290] },
];
const kFill = 0.85;

before(() => assert.ok(px10 && webFolder && compare, 'PX10, PX10_WEB and PX10_COMPARE are set'));
const shared = sharePageAndBrowser(webFolder);

for (const viewport of kViewports) {
  test(viewport.name, { timeout: 90_000 }, async () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'px10-layout-'));
    const context = await shared.browser.newContext({
      viewport: { width: viewport.width, height: viewport.height },
      hasTouch: Boolean(viewport.touch),
      isMobile: Boolean(viewport.touch),
    });
    try {
      await runViewport(await context.newPage(), viewport, work);
    } finally {
      await context.close();
      fs.rmSync(work, { recursive: true, force: true });
    }
  });
}

async function runViewport(page, viewport, work) {
  await context_init(page);
  await page.goto(shared.server.url);
  await programWaits(page);
  const lines = [];
  const press = async (name, line) => {
    lines.push(line ?? `key ${name}`);
    await handOver(page, () => page.keyboard.press(name));
  };
  // Keys through the on-screen keys on a touch device, through the keyboard else.
  const command = async (label, name, line) => {
    if (!viewport.touch) {
      await press(name, line);
      return;
    }
    lines.push(line ?? `key ${name}`);
    const box = await page.locator(`#keys button[data-label="${label}"]`).boundingBox();
    assert.ok(box, `an on-screen key ${label}`);
    await handOver(page, () =>
      page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2));
  };

  const title = await placeOf(page);
  assert.deepEqual([title.width, title.height], viewport.picture, 'the picture fills the viewport');
  assert.ok(title.x >= 0 && title.y >= 0 && title.x + title.width <= viewport.width + 0.5 &&
            title.y + title.height <= viewport.height + 0.5, 'the picture lies inside');
  if (viewport.height > viewport.width) {
    assert.deepEqual([title.x, title.y], [0, 0], 'upright: across the whole width at the top');
  }
  if (viewport.desktop) {
    assert.ok(Math.max(title.width / viewport.width, title.height / viewport.height) >= kFill,
              `the picture fills ${kFill * 100} % along one side`);
  }
  await checkKeys(page, viewport, title, ['Alt+F', 'Esc'], 'Menü schließen');
  await checkPicture(page, work, lines, 'title', viewport);

  await press('Enter');
  await press('Enter');
  await checkKeys(page, viewport, title, ['Tab', 'Bild↓'], 'Eingabe fertig: rechnen');
  lines.push('type 1');
  await handOver(page, () => page.keyboard.type('1'));
  await press('Tab');
  lines.push('type -2');
  await handOver(page, () => page.keyboard.type('-2'));
  await command('Bild↓', 'PageDown', 'key PgDn');
  assert.deepEqual(await placeOf(page), title, 'the graphics screen in the text screen\'s place');
  await checkKeys(page, viewport, title, ['m', 'Esc', 'd', 'g', 'neu'], 'Hauptmenü');
  await command('g', 'g');
  await checkPicture(page, work, lines, 'graph', viewport);
  assert.equal(await page.locator('#download').isVisible(), false, 'no sheet printed yet');

  await command('d', 'd');
  assert.equal(await page.locator('#download').isVisible(), true, 'the sheet offered');
  assert.ok(inView(await page.locator('#download').boundingBox(), viewport),
            'the sheet\'s link in view');
  if (viewport.desktop) {
    await checkKeys(page, viewport, title, ['d'], 'Ergebnisblatt drucken');
  }
  await command('neu', 'Enter', 'key Enter');
  assert.equal(await page.locator('#download').isVisible(), false, 'gone with the graph screen');
  await checkKeys(page, viewport, title, ['Tab'], 'Eingabe fertig: rechnen');
  if (shots) {
    fs.mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: path.join(shots, `${viewport.width}x${viewport.height}-dialog.png`) });
  }
}

// The page's print dialog stays shut.
async function context_init(page) {
  await page.addInitScript(() => {
    window.print = () => {};
  });
}

async function placeOf(page) {
  return page.locator('#screen').boundingBox();
}

function inView(box, viewport) {
  return box !== null && box.x >= -0.5 && box.y >= -0.5 &&
         box.x + box.width <= viewport.width + 0.5 && box.y + box.height <= viewport.height + 0.5;
}

// The legend and, on a touch device, the on-screen keys hold the screen's
// keys; both lie beside or below the picture, inside the viewport; on a
// desktop every entry of the legend is in view, without scrolling.
async function checkKeys(page, viewport, picture, labels, brief) {
  const legend = await page.evaluate(() =>
    [...document.querySelectorAll('#legend dl > div')].map((entry) => {
      const box = entry.getBoundingClientRect();
      return {
        keys: [...entry.querySelectorAll('kbd')].map((kbd) => kbd.textContent),
        text: entry.querySelector('dd').textContent,
        box: { x: box.x, y: box.y, width: box.width, height: box.height },
      };
    }));
  const keys = legend.flatMap((entry) => entry.keys);
  for (const label of labels) {
    assert.ok(keys.includes(label), `${label} in the legend: ${keys}`);
  }
  assert.ok(legend.some((entry) => entry.text === brief), `"${brief}" in the legend`);
  assert.ok(legend.every((entry) => entry.text.trim() !== ''), 'every key says what it does');
  const box = await page.locator('#legend').boundingBox();
  assert.ok(box, 'the legend is shown');
  if (viewport.beside) {
    assert.ok(box.x >= picture.x + picture.width - 0.5, 'the legend beside the picture');
  } else {
    assert.ok(box.y >= picture.y + picture.height - 0.5, 'the legend below the picture');
  }
  if (viewport.desktop) {
    assert.equal(await page.locator('#below').evaluate((below) => below.scrollTop), 0);
    for (const entry of legend) {
      assert.ok(inView(entry.box, viewport), `${entry.keys} in view: ${JSON.stringify(entry.box)}`);
    }
  }
  const buttons = await page.locator('#keys button').evaluateAll((all) =>
    all.map((button) => ({ label: button.dataset.label, name: button.getAttribute('aria-label') })));
  assert.equal(await page.locator('#keys').isVisible(), Boolean(viewport.touch),
               'on-screen keys on a touch device');
  for (const key of keys) {
    const button = buttons.find((one) => one.label === key);
    assert.ok(button, `an on-screen key for ${key}`);
    assert.match(button.name, /: \S/, `${key}'s on-screen key says what it does`);
  }
}

// The picture is the headless snapshot of the same input, sharply scaled.
async function checkPicture(page, work, lines, name, viewport) {
  playHeadless(px10, [...lines, `snap ${name}`], work);
  const shot = path.join(work, `${name}-page.png`);
  await page.locator('#screen').screenshot({ path: shot });
  if (shots) {
    fs.mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: path.join(shots, `${viewport.width}x${viewport.height}-${name}.png`) });
  }
  execFileSync(compare, [shot, path.join(work, `${name}.png`), String(kTolerance)],
               { stdio: ['ignore', 'ignore', 'inherit'] });
}
