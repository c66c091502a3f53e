#!/bin/bash
# Builds PX10 and runs every test, then the web page's tests in headless
# Chromium, then the Windows build's tests under Wine, then every test once
# more under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz
# target for a few seconds. The long checks run by hand:
# ctest --test-dir build -L long
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="${PX10_JOBS:-$(nproc)}"
# The tests that drive a real X server can lose a race on a loaded machine; a
# test that fails twice in a row fails the run.
retry=(--repeat until-pass:2)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure -LE long "${retry[@]}"

scripts/build-web.sh
tests/web/run.sh build/src/shell/px10 build-web build/tests/e2e/picture_compare

scripts/build-windows.sh
ctest --test-dir build-windows -j "$jobs" --output-on-failure "${retry[@]}"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DPX10_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize -j "$jobs" --output-on-failure -LE long "${retry[@]}"

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
  -DPX10_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target px10_fuzz_targets
ctest --test-dir build-fuzz -j "$jobs" --output-on-failure
