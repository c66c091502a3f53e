#!/bin/bash
# Builds the Debian package of a build folder and checks what a desktop needs
# from it: the programs, the menu entry, the icon and derived dependencies.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb="$work/out/px10_1.0_amd64.deb"
[ -f "$deb" ] || { ls "$work/out"; echo "FAIL: no px10_1.0_amd64.deb"; exit 1; }
dpkg-deb -x "$deb" "$work/root"
root="$work/root/usr"

# The installed folder holds the distribution, programs runnable.
expected="$(cd "$build/dist" && ls)"
actual="$(cd "$root/lib/px10" && ls)"
[ "$actual" = "$expected" ] || fail "lib/px10 holds '$actual', the distribution '$expected'"
for program in px10 install; do
  [ -x "$root/lib/px10/$program" ] || fail "lib/px10/$program is no program"
done
[ "$(readlink "$root/bin/px10")" = "../lib/px10/px10" ] || fail "bin/px10 is no link to lib/px10/px10"

entry="$root/share/applications/px10.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Categories=Education;Math;' "$entry" || fail "the desktop entry is not under Education;Math"
grep -qx 'Exec=px10' "$entry" || fail "the desktop entry does not start px10"
icon="$(sed -n 's/^Icon=//p' "$entry")"
[ -s "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon '$icon' in hicolor"

depends="$(dpkg-deb -f "$deb" Depends)"
# Derived from the programs: each library with the version it needs at least.
IFS=',' read -ra items <<<"$depends"
for library in libc6 libstdc++6 libsdl2-2.0-0 libpng16-16 libcups2; do
  found=0
  for item in "${items[@]}"; do
    [[ "${item# }" == "$library (>= "*")" ]] && found=1
  done
  [ "$found" -eq 1 ] || fail "Depends lacks $library: $depends"
done

# The packaged px10 starts from the link; its installer copies its own folder.
printf 'snap title\n' >"$work/title.script"
"$root/bin/px10" --play "$work/title.script" --out "$work/snaps" ||
  fail "the packaged px10 did not run"
grep -q 'Parabolix 1.0' "$work/snaps/title.txt" 2>/dev/null || fail "no title screen"
mkdir -p "$work/home"
printf 'key Esc\nkey i\n' >"$work/install.script"
HOME="$work/home" "$root/lib/px10/install" --play "$work/install.script" --out "$work/snaps" \
  >/dev/null || fail "the packaged installer failed"
[ "$(cd "$work/home/parabolx" 2>/dev/null && ls)" = "$expected" ] ||
  fail "the packaged installer did not copy the distribution"

[ "$failures" -eq 0 ]
