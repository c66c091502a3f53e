#!/bin/bash
# Puts the web page together in OUT from the program's px10.js and px10.wasm
# in PROGRAM_DIR and the page's own files: the page, its start script and
# service worker, the app manifest and icons. The build is named by the
# content of its files; every file that names another carries the build.
# Usage: pack-web-page.sh PROGRAM_DIR OUT
set -euo pipefail
program="$(realpath "$1")"
out="$2"
page="$(dirname "$0")/../src/platform/web"
icon="$(dirname "$0")/../src/install/distribution/px10.svg"

rm -rf "$out"
mkdir -p "$out"
cp "$program/px10.js" "$program/px10.wasm" "$out/"
cp "$page/page.html" "$out/index.html"
cp "$page/start.js" "$out/start.js"
cp "$page/manifest.webmanifest" "$out/manifest.webmanifest"
for size in 180 192 512; do
  rsvg-convert --width "$size" --height "$size" "$icon" --output "$out/icon-$size.png"
done

files=(index.html start.js px10.js px10.wasm manifest.webmanifest icon-180.png icon-192.png icon-512.png)
build="$(cd "$out" && cat "${files[@]}" | sha256sum | cut -c1-16)"
sed -i "s/@BUILD@/$build/g" "$out/index.html"

# The worker keeps each file under the name the page asks for.
versioned=" start.js px10.js px10.wasm "
list=""
for file in "${files[@]}"; do
  name="$file"
  [[ "$versioned" == *" $file "* ]] && name="$file?v=$build"
  digest="$(sha256sum "$out/$file" | cut -c1-64)"
  list+="${list:+,}{\"name\":\"$name\",\"sha256\":\"$digest\"}"
done
sed -e "s/@BUILD@/$build/" -e "s|@FILES@|[$list]|" "$page/service_worker.js" \
  >"$out/service-worker.js"
echo "$build"
