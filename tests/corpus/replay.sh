#!/bin/bash
# Plays every FAMILY/NAME.play of the corpus (with the installer for the
# family "install", else with px10) and compares what it leaves
# (snapshots, printed bytes, exit status) byte for byte with FAMILY/NAME/.
# With --record the expected folders are written instead. With --windows
# RUNNER... the Windows build's programs run through RUNNER (Wine), and their
# pictures are compared by their pixels (another PNG writer packs them
# differently).
# NAME.args, where present, replaces the default "--printer" argument.
set -euo pipefail
build="$1"
corpus="$2"
mode="${3:-}"
runner=()
suffix=""
if [ "$mode" = --windows ]; then
  runner=("${@:4}")
  suffix=.exe
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

same_pixels() {
  local expected="$1" out="$2" picture
  diff -r --exclude='*.png' "$expected" "$out" || return 1
  diff <(cd "$expected" && find . | sort) <(cd "$out" && find . | sort) || return 1
  for picture in "$expected"/*.png; do
    [ -e "$picture" ] || continue
    if ! compare -metric AE "$picture" "$out/$(basename "$picture")" null: 2>/dev/null; then
      echo "pixels differ: $picture" >&2
      return 1
    fi
  done
}

failed=0
for script in "$corpus"/*/*.play; do
  family="$(basename "$(dirname "$script")")"
  name="$(basename "$script" .play)"
  program="$build/src/shell/px10$suffix"
  [ "$family" = install ] && program="$build/src/install/px10_install$suffix"
  out="$work/$family/$name"
  mkdir -p "$out"
  args="--printer $out/printer.bin"
  [ -f "${script%.play}.args" ] && args="$(cat "${script%.play}.args")"
  status=0
  # shellcheck disable=SC2086 # the arguments are words of their own
  "${runner[@]}" "$program" --play "$script" --out "$out" $args >/dev/null 2>&1 || status=$?
  echo "$status" >"$out/status"
  expected="$corpus/$family/$name"
  if [ "$mode" = "--record" ]; then
    rm -rf "$expected"
    cp -r "$out" "$expected"
  elif [ "$mode" = --windows ]; then
    if ! same_pixels "$expected" "$out"; then
      echo "differs: $family/$name" >&2
      failed=1
    fi
  elif ! diff -r "$expected" "$out"; then
    echo "differs: $family/$name" >&2
    failed=1
  fi
done
exit "$failed"
