#!/bin/bash
# Cross-builds PX10 for 64-bit Windows with mingw-w64 into build-windows/:
# the distribution build-windows/dist/ (PX10.EXE, INSTALL.EXE, README.TXT),
# its zip build-windows/px10-1.0-windows.zip and the Windows Installer
# package build-windows/px10.msi, with the tests that scripts/test.sh runs
# under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-windows -j "${PX10_JOBS:-$(nproc)}"
