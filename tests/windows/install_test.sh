#!/bin/bash
# INSTALL.EXE under Wine on the prefix's real drives: from its own folder
# (A:) to the default c:\parabolx, where the installed PX10.EXE then starts
# and plays; a drive that does not exist is a fault reported in German with
# status 1.
set -euo pipefail
dist="$1"
corpus="$2"
prefix="$3"
shift 3
runner=("$@") # the emulator: Wine with its prefix
work="$(mktemp -d)"
trap 'rm -rf "$work" "$target"' EXIT
target="$prefix/drive_c/parabolx"
rm -rf "$target"

printf 'key Esc\nkey i\nsnap report\n' >"$work/install.play"
status=0
"${runner[@]}" "$dist/INSTALL.EXE" --play "$work/install.play" --out "$work" >"$work/output" ||
  status=$?
if [ "$status" -ne 0 ] || ! grep -q "^3 Datei(en) kopiert" "$work/output"; then
  echo "the installer ended with status $status:" >&2
  cat "$work/output" >&2
  exit 1
fi
for file in PX10.EXE INSTALL.EXE README.TXT; do
  cmp "$dist/$file" "$target/$file"
done
# Beside them only the installer's list of what it installed.
[ "$(find "$target" -mindepth 1 | wc -l)" -eq 4 ] && [ -f "$target/.px10-install" ] || {
  echo "more than the distribution and its list in c:\\parabolx:" >&2
  ls -la "$target" >&2
  exit 1
}
echo "copied into c:\\parabolx"

# The installed program, started by its Windows path, plays like the build's.
"${runner[@]}" 'C:\parabolx\PX10.EXE' --play "$corpus/menu/help.play" --out "$work/help" \
  --printer "$work/help/printer.bin" >/dev/null
for snap in "$corpus"/menu/help/*.txt; do
  cmp "$snap" "$work/help/$(basename "$snap")"
done
echo "the installed PX10.EXE starts and plays"

# A drive Wine does not have.
printf 'key Backspace 11\ntype q:\\parabolx\nkey Esc\nkey i\n' >"$work/fault.play"
status=0
"${runner[@]}" "$dist/INSTALL.EXE" --play "$work/fault.play" --out "$work" >"$work/fault" ||
  status=$?
if [ "$status" -ne 1 ] || ! grep -q "kann nicht angelegt werden: Datei oder Verzeichnis nicht gefunden." "$work/fault"; then
  echo "a missing drive: status $status," >&2
  cat "$work/fault" >&2
  exit 1
fi
echo "a missing drive is reported: $(grep "angelegt" "$work/fault")"
