// Debian's Chromium, the one on PATH, driven headless by playwright-core.
import fs from 'node:fs';
import path from 'node:path';

import { chromium } from 'playwright-core';

function chromiumPath() {
  for (const folder of (process.env.PATH ?? '').split(':')) {
    const candidate = path.join(folder, 'chromium');
    if (folder && fs.existsSync(candidate)) {
      return candidate;
    }
  }
  throw new Error('chromium is not on PATH');
}

export function launchChromium() {
  return chromium.launch({ executablePath: chromiumPath() });
}

// A browser with a profile in folder, not a private window's: one that installs apps.
export function launchChromiumProfile(folder) {
  return chromium.launchPersistentContext(folder, { executablePath: chromiumPath() });
}
