#!/bin/bash
# Builds the Debian package px10_VERSION_ARCH.deb with dpkg-buildpackage from a
# copy of the source tree in DIR (default build-deb), so that the build leaves
# the checkout and its parent folder alone. The package lands in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
out="$(realpath -m "${1:-build-deb}")"
jobs="${PX10_JOBS:-$(nproc)}"
source="$out/source/px10"

rm -rf "$out/source"
mkdir -p "$source"
tar -c --exclude-vcs --exclude='./build*' --exclude='./out' --exclude='./obj-*' --exclude=node_modules . |
  tar -x -C "$source"
(cd "$source" && DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
  dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1) ||
  { tail -n 50 "$out/build.log"; exit 1; }
find "$out" -maxdepth 1 -name '*.deb' -delete
mv "$out"/source/*.deb "$out"/source/*.changes "$out"/source/*.buildinfo "$out/"
ls "$out"/px10_*.deb
