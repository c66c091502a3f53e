// One page server and one Chromium for every test of a file, both closed
// after the last: shared.server and shared.browser once the tests run.
import { after, before } from 'node:test';

import { launchChromium } from './chromium.js';
import { servePage } from './page_server.js';

export function sharePageAndBrowser(webFolder) {
  const shared = {};
  before(async () => {
    shared.server = await servePage(webFolder);
    shared.browser = await launchChromium();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}
