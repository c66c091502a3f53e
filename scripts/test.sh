#!/bin/bash
# Builds PX10 and runs every test, then the web page's tests in headless
# Chromium, then the Windows build's tests under Wine, then every test once
# more under AddressSanitizer and UndefinedBehaviorSanitizer (a Ninja build),
# then each fuzz target for a few seconds. The long checks run by hand:
# ctest --test-dir build -L long
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="${PX10_JOBS:-$(nproc)}"
# Every test once, except that the tests labelled x_server, which drive a real
# X server and can lose a race on a loaded machine, get a second try.
run_tests() {
  ctest --test-dir "$1" -j "$jobs" --output-on-failure -LE 'long|x_server'
  ctest --test-dir "$1" -j "$jobs" --output-on-failure -L x_server --repeat until-pass:2
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
run_tests build

# The Debian package as Debian builds it, then in a fresh Debian 12.
scripts/build-deb.sh build-deb >/dev/null
tests/package/run.sh build-deb/px10_1.0_amd64.deb build build-deb/apt-cache

scripts/build-web.sh
tests/web/run.sh build/src/shell/px10 build-web build/tests/e2e/picture_compare \
  build/tests/e2e/picture_file

scripts/build-windows.sh
ctest --test-dir build-windows -j "$jobs" --output-on-failure

# With Ninja, so that both generators build and test PX10.
cmake -S . -B build-sanitize-ninja -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPX10_SANITIZE=ON >/dev/null
cmake --build build-sanitize-ninja -j "$jobs"
run_tests build-sanitize-ninja

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
  -DPX10_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target px10_fuzz_targets
ctest --test-dir build-fuzz -j "$jobs" --output-on-failure
