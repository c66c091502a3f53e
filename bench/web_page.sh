#!/bin/bash
# Figures of the web page, measured in headless Chromium on this machine: the
# size of its files, how soon the title screen is drawn, and the CPU the page
# takes while it waits on the title screen. Run by hand: bench/web_page.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
node bench/web_page.js build-web
