#!/bin/bash
# Builds PX10 as a web page of static files in build-web/: index.html,
# px10.js and px10.wasm.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="${PX10_JOBS:-$(nproc)}"

# Debian's emscripten finds the parser of its JavaScript optimiser among
# Debian's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S . -B build-emscripten -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF >/dev/null
cmake --build build-emscripten -j "$jobs" --target px10

rm -rf build-web
mkdir build-web
cp build-emscripten/src/shell/px10.js build-emscripten/src/shell/px10.wasm build-web/
cp src/platform/browser_page.html build-web/index.html
echo "The web page is in build-web/ (serve it with any static file server)."
