// What the tests of the page's text mirror and of its offline use share: the
// headless player's snapshots, keys that reach the program, and the page's
// accessibility tree as Chromium builds it.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

// Runs the play-script lines through the headless player into work/, a
// printed sheet into work/sheet.prn.
export function playHeadless(px10, lines, work) {
  const script = path.join(work, 'script.txt');
  fs.writeFileSync(script, lines.join('\n') + '\n');
  execFileSync(px10, ['--play', script, '--out', work, '--printer', path.join(work, 'sheet.prn')]);
}

// The rows of the screen's characters in the snapshot NAME.
export function snapshotRows(work, name) {
  const text = fs.readFileSync(path.join(work, `${name}.txt`), 'utf8');
  const rows = text.split('\n--- text\n')[1].split('\n--- attributes\n')[0].split('\n');
  return rows.filter((row, i) => i < rows.length - 1 || row !== '');
}

export async function programWaits(page) {
  await page.waitForFunction(() => document.documentElement.dataset.px10 === 'waiting');
}

// Does what act does to the page and waits until the program took it and waits again.
export async function handOver(page, act) {
  const wakes = await page.evaluate(() => Number(document.documentElement.dataset.px10Wakes));
  await act();
  await page.waitForFunction(
    (before) => Number(document.documentElement.dataset.px10Wakes) > before, wakes);
  await programWaits(page);
}

// The accessibility tree: find(role, name) gives a node, texts(node) the
// texts of its lines in order, children(node) and textOf(node) its nodes
// below and all its text.
export async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const children = (node) => (node.childIds ?? []).map((id) => byId.get(id)).filter(Boolean);
  const textOf = (node) =>
    node.role?.value === 'StaticText'
      ? node.name.value
      : children(node).map(textOf).join('');
  const find = (role, name) =>
    nodes.find((node) => node.role?.value === role && (name === undefined || node.name?.value === name));
  return {
    find,
    texts: (node) => children(node).map(textOf),
    children,
    textOf,
    // The text mirror's rows: each one's text, the screen's, and its name, the spoken form.
    mirror: () => {
      const rows = children(find('region', 'Bildschirmtext')).flatMap(children)
        .filter((node) => node.role?.value === 'listitem');
      return { texts: rows.map(textOf), names: rows.map((row) => row.name?.value ?? '') };
    },
  };
}
