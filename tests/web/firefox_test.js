// The page in Debian's Firefox ESR (driven by puppeteer-core over WebDriver
// BiDi): the vertex form by keys through its graph screen's commands, each
// picture the headless player's snapshot at twice its size, as in Chromium:
// the graphics screen pixel for pixel.
// Run by run.sh: PX10 the native program, PX10_WEB the web folder,
// PX10_COMPARE the picture comparison.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import puppeteer from 'puppeteer-core';

import { servePage } from './page_server.js';
import { playHeadless } from './page_session.js';

const px10 = process.env.PX10;
const webFolder = process.env.PX10_WEB;
const compare = process.env.PX10_COMPARE;
const kFirefox = '/usr/bin/firefox-esr';
// A viewport whose picture beside the keys is 1280x960, a whole step.
const kViewport = { width: 1560, height: 960 };
// The text screen's rows are no whole step: the linear filter weighs their
// edges a few levels of 255 its own way.
const kTextTolerance = 32;

// Play-script lines and the keys Firefox presses for them; snap compares.
const kFlow = [
  ['snap title'], ['key Enter', 'Enter'], ['key Enter', 'Enter'], ['snap dialog'],
  ['type 1', null, '1'], ['key Tab', 'Tab'], ['type -2', null, '-2'], ['key PgDn', 'PageDown'],
  ['snap graph'], ['key g', 'g'], ['snap zoomed'], ['key r', 'r'], ['snap grid'],
  ['key m', 'm'], ['snap menu'],
];

let server;
let browser;
let work;

before(async () => {
  assert.ok(px10 && webFolder && compare, 'PX10, PX10_WEB and PX10_COMPARE are set');
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'px10-firefox-'));
  playHeadless(px10, kFlow.map(([line]) => line), work);
  server = await servePage(webFolder);
  browser = await puppeteer.launch({ browser: 'firefox', executablePath: kFirefox, headless: true });
});

after(async () => {
  await browser?.close();
  await server?.close();
  fs.rmSync(work, { recursive: true, force: true });
});

const state = (page) => page.evaluate(() => ({
  state: document.documentElement.dataset.px10,
  wakes: Number(document.documentElement.dataset.px10Wakes),
}));

async function handOver(page, act) {
  const { wakes } = await state(page);
  await act();
  await page.waitForFunction((before) =>
    Number(document.documentElement.dataset.px10Wakes) > before &&
    document.documentElement.dataset.px10 === 'waiting', {}, wakes);
}

test('Firefox ESR shows every picture as the headless player draws it', { timeout: 90_000 }, async () => {
  const page = await browser.newPage();
  try {
    await page.setViewport(kViewport);
    await page.goto(server.url);
    await page.waitForFunction(() => document.documentElement.dataset.px10 === 'waiting');
    for (const [line, key, text] of kFlow) {
      if (key || text) {
        await handOver(page, () => (key ? page.keyboard.press(key) : page.keyboard.type(text)));
        continue;
      }
      const name = line.split(' ')[1];
      const shot = path.join(work, `${name}-firefox.png`);
      await (await page.$('#screen')).screenshot({ path: shot });
      const textScreen = /^mode 0$/m.test(fs.readFileSync(path.join(work, `${name}.txt`), 'utf8'));
      execFileSync(compare, [shot, path.join(work, `${name}.png`), String(textScreen ? kTextTolerance : 0)],
                   { stdio: ['ignore', 'ignore', 'inherit'] });
    }
  } finally {
    await page.close();
  }
});
