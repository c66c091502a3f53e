#!/bin/bash
# Tests the web page in headless Chromium and Firefox ESR against the headless player.
# Usage: run.sh PX10 WEB_FOLDER PICTURE_COMPARE PICTURE_FILE
set -euo pipefail
px10="$(realpath "$1")"
web="$(realpath "$2")"
compare="$(realpath "$3")"
picture_file="$(realpath "$4")"
cd "$(dirname "$0")"
npm ci --no-audit --no-fund --loglevel=error
PX10="$px10" PX10_WEB="$web" PX10_COMPARE="$compare" PX10_PICTURE_FILE="$picture_file" \
  node --test page_test.js layout_test.js keyboard_test.js reading_test.js offline_test.js \
    firefox_test.js key_list_test.js picture_test.js trace_test.js
