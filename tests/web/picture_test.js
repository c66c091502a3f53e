// The page's picture key: F2, or the key "Bild speichern" on a touch device,
// downloads the PNG file the window saves for the same screen, byte for
// byte (the native picture_file gives it), the headless snapshot at four
// times its size pixel for pixel; the live region says so, and the program
// gets no key: its screen stays as it was. Run by run.sh: PX10 names the
// native program, PX10_PICTURE_FILE the native picture file, PX10_WEB the
// web folder.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { before, test } from 'node:test';

import { PNG } from 'pngjs';

import { sharePageAndBrowser } from './page_and_browser.js';
import { handOver, playHeadless, programWaits } from './page_session.js';

const px10 = process.env.PX10;
const pictureFile = process.env.PX10_PICTURE_FILE;
const webFolder = process.env.PX10_WEB;
const kScale = 4;

const kCases = [
  { name: 'the title screen by F2', lines: [], keys: [] },
  {
    name: 'a graph screen by F2',
    lines: ['key Enter', 'key Enter', 'type 1', 'key Tab', 'type -2', 'key PgDn'],
    keys: ['Enter', 'Enter', '1', 'Tab', '-', '2', 'PageDown'],
  },
  {
    name: 'a graph screen by the key "Bild speichern" on a touch device',
    touch: true,
    lines: ['key Enter', 'key Enter', 'type 3', 'key PgDn'],
    keys: ['Enter', 'Enter', '3', 'PageDown'],
  },
];

before(() => assert.ok(px10 && pictureFile && webFolder, 'PX10, PX10_PICTURE_FILE, PX10_WEB'));
const shared = sharePageAndBrowser(webFolder);

for (const testCase of kCases) {
  test(testCase.name, { timeout: 60_000 }, async () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'px10-picture-'));
    try {
      await runCase(testCase, work);
    } finally {
      fs.rmSync(work, { recursive: true, force: true });
    }
  });
}

async function runCase(testCase, work) {
  playHeadless(px10, [...testCase.lines, 'snap screen'], work);
  const script = path.join(work, 'picture.play');
  fs.writeFileSync(script, testCase.lines.map((line) => line + '\n').join(''));
  execFileSync(pictureFile, [script, path.join(work, 'expected.png')]);

  const context = await shared.browser.newContext({
    viewport: { width: 1280, height: 1024 },
    hasTouch: Boolean(testCase.touch),
  });
  const page = await context.newPage();
  try {
    await page.goto(shared.server.url);
    await programWaits(page);
    for (const key of testCase.keys) {
      await handOver(page, () => page.keyboard.press(key));
    }
    const before = await page.evaluate(() => document.getElementById('screen').toDataURL());
    const downloading = page.waitForEvent('download');
    await handOver(page, async () => {
      if (testCase.touch) {
        const button = page.locator('#keys button[data-picture]');
        assert.equal(await button.innerText(), 'Bild speichern');
        const box = await button.boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      } else {
        await page.keyboard.press('F2');
      }
    });
    const download = await downloading;
    assert.match(download.suggestedFilename(), /^px10-\d{4}-\d\d-\d\d-\d{6}\.png$/);
    const bytes = fs.readFileSync(await download.path());
    assert.ok(bytes.equals(fs.readFileSync(path.join(work, 'expected.png'))),
              'the bytes the window saves');
    assertScaledSnapshot(PNG.sync.read(bytes), PNG.sync.read(fs.readFileSync(
      path.join(work, 'screen.png'))));

    const after = await page.evaluate(() => document.getElementById('screen').toDataURL());
    assert.equal(after, before, 'the program got no key: its screen is as it was');
    assert.equal(await page.locator('#news').innerText(),
                 `Das Bild des Bildschirms ist als ${download.suggestedFilename()} heruntergeladen.`);
    const legend = await page.locator('#legend dl').innerText();
    assert.match(legend, /F2\s+Bild speichern/, 'the legend names the key');
  } finally {
    await context.close();
  }
}

function assertScaledSnapshot(picture, snapshot) {
  assert.deepEqual([picture.width, picture.height],
                   [snapshot.width * kScale, snapshot.height * kScale]);
  for (let y = 0; y < picture.height; ++y) {
    for (let x = 0; x < picture.width; ++x) {
      const at = (y * picture.width + x) * 4;
      const from = (Math.floor(y / kScale) * snapshot.width + Math.floor(x / kScale)) * 4;
      for (let channel = 0; channel < 3; ++channel) {
        if (picture.data[at + channel] !== snapshot.data[from + channel]) {
          assert.fail(`pixel ${x},${y} differs from the snapshot's ${x / kScale},${y / kScale}`);
        }
      }
    }
  }
}
