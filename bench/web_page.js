// Measures the web page in build-web/ (see web_page.sh).
import fs from 'node:fs';
import path from 'node:path';

import { launchChromium } from '../tests/web/chromium.js';
import { servePage } from '../tests/web/page_server.js';

const kIdleSeconds = 10;
const kOpenings = 5;
const kSettleSeconds = 2;
// Right after it kept the files the browser is still busy with them for a while.
const kKeptSeconds = 5;

const folder = process.argv[2];
const files = fs.readdirSync(folder);
const bytes = files.reduce((sum, name) => sum + fs.statSync(path.join(folder, name)).size, 0);
const megabytes = (bytes / 1024 / 1024).toFixed(2);
console.log(`page files: ${files.sort().join(', ')}: ${megabytes} MB together`);

const server = await servePage(folder);
try {
  for (const visit of ['first', 'later', 'offline']) {
    console.log(`title screen drawn after, ${visit} visits: ${await titleTimes(visit)}`);
  }
  console.log(await idleCpu());
} finally {
  await server.close();
}

// From the start of the navigation to the title screen drawn and the program
// waiting: on first visits (a browser that never saw the page), on later
// visits (the service worker answers, and asks the server for a newer
// build) and on later visits without network.
async function titleTimes(visit) {
  const browser = await launchChromium();
  const times = [];
  try {
    const context = await browser.newContext();
    if (visit !== 'first') {
      const page = await context.newPage();
      await page.goto(server.url);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
      });
      await page.close();
      await new Promise((resolve) => setTimeout(resolve, kKeptSeconds * 1000));
      await context.setOffline(visit === 'offline');
      server.down = visit === 'offline';
    }
    for (let i = 0; i < kOpenings; ++i) {
      const page = await (visit === 'first' ? browser : context).newPage();
      await page.addInitScript(() => {
        new MutationObserver((changes, observer) => {
          if (document.documentElement.dataset.px10 === 'waiting') {
            window.px10TitleDrawn = performance.now();
            observer.disconnect();
          }
        }).observe(document, { subtree: true, attributeFilter: ['data-px10'] });
      });
      await page.goto(server.url);
      await page.waitForFunction(() => window.px10TitleDrawn !== undefined);
      times.push(await page.evaluate(() => window.px10TitleDrawn));
      await page.close();
    }
  } finally {
    server.down = false;
    await browser.close();
  }
  times.sort((a, b) => a - b);
  const median = times[kOpenings >> 1].toFixed(0);
  return `${times.map((t) => t.toFixed(0)).join(', ')} ms (median ${median} ms)`;
}

// CPU time of Chromium's processes, and the page's own task time, while the
// page waits on the title screen; in a browser of its own, after it settled.
async function idleCpu() {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => document.documentElement.dataset.px10 === 'waiting');
    await new Promise((resolve) => setTimeout(resolve, kSettleSeconds * 1000));
    const system = await browser.newBrowserCDPSession();
    const pageCdp = await page.context().newCDPSession(page);
    await pageCdp.send('Performance.enable');
    const measure = async () => {
      const { processInfo } = await system.send('SystemInfo.getProcessInfo');
      const { metrics } = await pageCdp.send('Performance.getMetrics');
      return {
        processes: Object.fromEntries(processInfo.map((p) => [`${p.type} ${p.id}`, p.cpuTime])),
        pageTasks: metrics.find((m) => m.name === 'TaskDuration').value,
      };
    };
    const before = await measure();
    await new Promise((resolve) => setTimeout(resolve, kIdleSeconds * 1000));
    const afterwards = await measure();
    const lines = [`idle on the title screen for ${kIdleSeconds} s:`];
    let total = 0;
    for (const [name, seconds] of Object.entries(afterwards.processes)) {
      const used = seconds - (before.processes[name] ?? 0);
      total += used;
      lines.push(`  ${name}: ${(used * 1000).toFixed(0)} ms of CPU`);
    }
    const tasks = afterwards.pageTasks - before.pageTasks;
    const share = ((total / kIdleSeconds) * 100).toFixed(2);
    lines.push(`  all processes: ${(total * 1000).toFixed(0)} ms of CPU (${share} % of one core)`);
    lines.push(`  the page's own tasks: ${(tasks * 1000).toFixed(1)} ms`);
    return lines.join('\n');
  } finally {
    await browser.close();
  }
}
