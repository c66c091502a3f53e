#!/bin/bash
# Start-up of the Windows build under Wine beside the Linux build, headless:
# milliseconds a start of --version and of a one-snapshot play script, over
# 50 starts each, the Wine server kept running (as between the starts of a
# session). Also the first start in a new Wine prefix, which makes it.
#
# Usage: bench/windows_start.sh [BUILD_DIR] [WINDOWS_BUILD_DIR]
# (default: build and build-windows; scripts/test.sh builds both).
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
windows="$(cd "${2:-build-windows}" && pwd)"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
starts=50
work="$(mktemp -d)"
export WINEDEBUG=-all
trap 'WINEPREFIX="$work/prefix" "$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
printf 'snap title\n' >"$work/title.play"

source "$(dirname "$0")/ms_per_start.sh"

export WINEPREFIX="$work/prefix"
begin=$(date +%s%N)
"$wine" "$windows/dist/PX10.EXE" --version >/dev/null 2>&1
first=$((($(date +%s%N) - begin) / 1000000))

echo "| headless start ($starts starts) | Linux | Windows build under Wine |"
echo "|---|---|---|"
echo "| px10 --version | $(ms_per_start "$build/dist/px10" --version) ms |" \
  "$(ms_per_start "$wine" "$windows/dist/PX10.EXE" --version) ms |"
echo "| install --version | $(ms_per_start "$build/dist/install" --version) ms |" \
  "$(ms_per_start "$wine" "$windows/dist/INSTALL.EXE" --version) ms |"
echo "| px10 --play (one snapshot) |" \
  "$(ms_per_start "$build/dist/px10" --play "$work/title.play" --out "$work/linux") ms |" \
  "$(ms_per_start "$wine" "$windows/dist/PX10.EXE" --play "$work/title.play" --out "$work/wine") ms |"
echo
echo "First start in a new Wine prefix: $first ms."
echo "Zip of the Windows distribution: $(stat -c %s "$windows"/px10-*-windows.zip) bytes."
