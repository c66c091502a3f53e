#!/bin/bash
# Builds PX10 as a web page of static files in build-web/ (see
# pack-web-page.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="${PX10_JOBS:-$(nproc)}"

# Debian's emscripten finds the parser of its JavaScript optimiser among
# Debian's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S . -B build-emscripten -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF >/dev/null
cmake --build build-emscripten -j "$jobs" --target px10

scripts/pack-web-page.sh build-emscripten/src/shell build-web >/dev/null
echo "The web page is in build-web/ (serve it with any static file server)."
