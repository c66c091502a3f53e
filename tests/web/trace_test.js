// The trace on the page: Alt+T on the graph of y = x² - 4 schedules its tones
// in Web Audio (recorded here as the page's script sets them), silent where the
// curve is outside the view, the pitch falling to the vertex and rising again,
// the marks at the zeros, the vertex and the edges; each step sounds its point,
// shows it below the picture and announces it in words; the cross is the headless
// player's, and Esc leaves the picture as it was.
// Run by run.sh: PX10 names the native program, PX10_WEB the web folder,
// PX10_COMPARE the picture comparison.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { sharePageAndBrowser } from './page_and_browser.js';
import { handOver, playHeadless, programWaits } from './page_session.js';

const px10 = process.env.PX10;
const webFolder = process.env.PX10_WEB;
const compare = process.env.PX10_COMPARE;
const shared = sharePageAndBrowser(webFolder);

// A picture beside the keys of 1280x960, a whole step.
const kViewport = { width: 1560, height: 960 };
const kColumnMs = 3000 / 361; // scale 20: x from -9 to 9 in twentieths
const xAt = (ms) => (Math.round(ms / kColumnMs) - 180) / 20;
const pitchOf = (y) => 200 * 2 ** ((3 * (20 * y + 140)) / 280);

// Every value the page's script sets on an audio parameter, by node, and
// every oscillator started; before the page's own script runs.
function recordWebAudio() {
  window.px10Audio = { nodes: [], started: [] };
  const record = window.px10Audio;
  const made = (kind, node, params) => {
    const entry = { kind, id: record.nodes.length, events: [] };
    record.nodes.push(entry);
    for (const name of params) {
      node[name].px10 = { entry, name };
    }
    node.px10 = entry;
    return node;
  };
  const wrap = (method, kind, params) => {
    const original = BaseAudioContext.prototype[method];
    BaseAudioContext.prototype[method] = function () {
      return made(kind, original.apply(this, arguments), params);
    };
  };
  wrap('createOscillator', 'oscillator', ['frequency']);
  wrap('createGain', 'gain', ['gain']);
  wrap('createStereoPanner', 'panner', ['pan']);
  for (const method of ['setValueAtTime', 'linearRampToValueAtTime', 'setTargetAtTime']) {
    const original = AudioParam.prototype[method];
    AudioParam.prototype[method] = function (value, time) {
      if (this.px10) {
        this.px10.entry.events.push({ param: this.px10.name, method, value, time });
      }
      return original.apply(this, arguments);
    };
  }
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (when) {
    record.started.push({ id: this.px10.id, type: this.type, when });
    return start.apply(this, arguments);
  };
}

// The sound the last key scheduled, times in ms from its start: the pitch of
// its tone (a triangle and a sine, their pitch alike, each through a gain of
// its own made right after it), its gains, and its marks (every other oscillator).
async function lastSound(page, since) {
  const audio = await page.evaluate(() => window.px10Audio);
  const started = audio.started.slice(since);
  const start = Math.min(...started.map((s) => s.when));
  const ms = (time) => (time - start) * 1000;
  const pitchOf = (id) => audio.nodes[id].events.filter((e) => e.param === 'frequency');
  const same = (a, b) => JSON.stringify(pitchOf(a)) === JSON.stringify(pitchOf(b));
  const triangle = started.find((s) => s.type === 'triangle');
  const voices = triangle
    ? started.filter((s) => s === triangle || (s.type === 'sine' && same(s.id, triangle.id)))
    : [];
  return {
    pitch: triangle ? pitchOf(triangle.id).map((e) => ({ ms: ms(e.time), hz: e.value })) : [],
    gains: voices.map((v) => audio.nodes[v.id + 1].events.map((e) => ({ ms: ms(e.time), value: e.value }))),
    marks: started.filter((s) => !voices.includes(s))
      .map((s) => ({ ms: ms(s.when), hz: pitchOf(s.id)[0].value })),
  };
}

async function caption(page) {
  return page.evaluate(() => {
    const element = document.getElementById('caption');
    return { shown: !element.hidden, text: element.textContent,
             news: document.getElementById('news').textContent };
  });
}

async function newsLines(page) {
  return page.evaluate(() =>
    Array.from(document.querySelectorAll('#news p')).map((line) => line.textContent));
}

async function legend(page) {
  return page.evaluate(() =>
    Array.from(document.querySelectorAll('#legend kbd')).map((key) => key.textContent));
}

async function compareWithSnapshot(page, work, name) {
  const shot = path.join(work, `${name}-page.png`);
  await page.locator('#screen').screenshot({ path: shot });
  execFileSync(compare, [shot, path.join(work, `${name}.png`), '0'],
               { stdio: ['ignore', 'ignore', 'inherit'] });
}

const toGraph = [
  ['key Enter', (page) => page.keyboard.press('Enter')],
  ['key n', (page) => page.keyboard.press('n')],
  ['type 0', (page) => page.keyboard.type('0')],
  ['key Tab', (page) => page.keyboard.press('Tab')],
  ['type -4', (page) => page.keyboard.type('-4')],
  ['key PgDn', (page) => page.keyboard.press('PageDown')],
];

test('the trace sounds, shows and announces y = x² - 4 step by step', { timeout: 90_000 }, async () => {
  assert.ok(px10 && webFolder && compare, 'PX10, PX10_WEB and PX10_COMPARE name the tools');
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'px10-trace-'));
  const context = await shared.browser.newContext({ viewport: kViewport });
  try {
    playHeadless(px10, [...toGraph.map(([line]) => line), 'snap graph', 'key Alt+T', 'snap tracing',
                        'key Right', 'key Shift+Right', 'key Left', 'key Right', 'snap stepped',
                        'key Esc', 'snap after'], work);
    await context.addInitScript(recordWebAudio);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(shared.server.url);
    await programWaits(page);
    for (const [, act] of toGraph) {
      await handOver(page, () => act(page));
    }
    await compareWithSnapshot(page, work, 'graph');
    assert.ok((await legend(page)).includes('Alt+T'), 'the legend names Alt+T');

    await handOver(page, () => page.keyboard.press('Alt+t'));
    await compareWithSnapshot(page, work, 'tracing');
    const sweep = await lastSound(page, 0);
    // In view for |x| <= 3.3, its pitch that of the point; silent outside.
    const inView = sweep.pitch.map((p) => xAt(p.ms));
    assert.equal(sweep.pitch.length, 133, 'a segment a column in view');
    assert.ok(Math.abs(inView[0] + 3.3) < 1e-9 && Math.abs(inView.at(-1) - 3.3) < 1e-9);
    for (const p of sweep.pitch) {
      const x = xAt(p.ms);
      assert.ok(Math.abs(p.hz / pitchOf(x * x - 4) - 1) < 1e-6, `the pitch at x = ${x}`);
    }
    const lowest = sweep.pitch.reduce((a, b) => (b.hz < a.hz ? b : a));
    assert.equal(xAt(lowest.ms), 0, 'falling to the vertex, rising after it');
    for (const gain of sweep.gains) {
      for (const event of gain) {
        if (event.ms < 945 || event.ms > 2055) {
          assert.equal(event.value, 0, `silent at ${event.ms} ms, where the curve is outside`);
        }
      }
    }
    const marks = sweep.marks.map((m) => `${xAt(m.ms)}:${m.hz}`).sort();
    assert.deepEqual(marks, ['-2:2800', '-3.3:150', '0:2000', '2:2800', '3.3:150'].sort());
    assert.deepEqual(await caption(page), {
      shown: true, text: 'x = 0; y = -4: Scheitelpunkt',
      news: 'x gleich 0; y gleich minus 4: Scheitelpunkt' });
    assert.ok((await legend(page)).includes('Shift+←'), 'the legend names the trace keys');

    // Each step: its tone, its caption and its announcement.
    const steps = [
      ['ArrowRight', 'x = 1; y = -3', 'x gleich 1; y gleich minus 3', 1],
      ['Shift+ArrowRight', 'x = 1,05; y = -2,898', 'x gleich 1,05; y gleich minus 2,898', 1.05],
      ['ArrowLeft', 'x = 1; y = -3', 'x gleich 1; y gleich minus 3', 1],
      ['ArrowRight', 'x = 2; y = 0: Nullstelle', 'x gleich 2; y gleich 0: Nullstelle', 2],
    ];
    for (const [key, text, news, x] of steps) {
      const since = (await page.evaluate(() => window.px10Audio.started.length));
      await handOver(page, () => page.keyboard.press(key));
      const step = await lastSound(page, since);
      assert.equal(step.pitch.length, 1, `${key}: one tone`);
      assert.ok(Math.abs(step.pitch[0].hz / pitchOf(x * x - 4) - 1) < 1e-6, `${key}: its pitch`);
      assert.deepEqual(await caption(page), { shown: true, text, news });
      assert.deepEqual(step.marks.map((m) => m.hz), x === 2 ? [2800] : [], `${key}: its marks`);
    }
    await compareWithSnapshot(page, work, 'stepped');
    await handOver(page, () => page.keyboard.press('Escape'));
    await compareWithSnapshot(page, work, 'after');
    assert.equal((await caption(page)).shown, false, 'no caption after the trace');
    assert.ok(fs.readFileSync(path.join(work, 'after.png')).equals(
      fs.readFileSync(path.join(work, 'graph.png'))), 'the picture as before the trace');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

test('two curves are announced each as it starts to sound', { timeout: 60_000 }, async () => {
  const context = await shared.browser.newContext({ viewport: kViewport });
  try {
    const page = await context.newPage();
    await page.goto(shared.server.url);
    await programWaits(page);
    // Schnittpunkte, line and parabola: y = x - 1 and y = x² - 1.
    for (const key of ['s', 'l', '1', 'Tab', '-1', 'Tab', '1', 'Tab', '0', 'Tab', '-1']) {
      await handOver(page, () => (key.length > 1 && key !== '-1' ? page.keyboard.press(key)
                                                                : page.keyboard.type(key)));
    }
    await handOver(page, () => page.keyboard.press('PageDown'));
    await handOver(page, () => page.keyboard.press('Alt+t'));
    const caption = 'x gleich 0; Gerade: y gleich minus 1; Parabel: y gleich minus 1: Scheitelpunkt';
    await page.waitForFunction(() => document.querySelectorAll('#news p').length === 2);
    assert.deepEqual(await newsLines(page), [caption, 'Gerade']);
    // The parabola after the line's 3 s and a pause.
    await page.waitForFunction(() => document.querySelectorAll('#news p').length === 3,
                               null, { timeout: 5000 });
    assert.deepEqual(await newsLines(page), [caption, 'Gerade', 'Parabel']);
    await handOver(page, () => page.keyboard.press('ArrowRight'));
    assert.deepEqual(await newsLines(page),
                     ['x gleich 1; Gerade: y gleich 0: Nullstelle; Parabel: y gleich 0: Nullstelle']);
  } finally {
    await context.close();
  }
});
