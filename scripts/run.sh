#!/bin/bash
# Builds PX10 and its distribution in build/dist (both programs and the
# guide) and starts PX10 in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Once configured, the build configures itself again when a CMakeLists.txt changes.
if [ ! -f build/Makefile ] && [ ! -f build/build.ninja ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j "$(nproc)" --target px10_distribution
exec build/src/shell/px10 "$@"
