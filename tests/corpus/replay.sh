#!/bin/bash
# Plays every FAMILY/NAME.play of the corpus (with the installer for the
# family "install", else with px10) and compares what it leaves
# (snapshots, printed bytes, exit status) byte for byte with FAMILY/NAME/.
# With --record the expected folders are written instead.
# NAME.args, where present, replaces the default "--printer" argument.
set -euo pipefail
build="$1"
corpus="$2"
record="${3:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
for script in "$corpus"/*/*.play; do
  family="$(basename "$(dirname "$script")")"
  name="$(basename "$script" .play)"
  program="$build/src/shell/px10"
  [ "$family" = install ] && program="$build/src/install/px10_install"
  out="$work/$family/$name"
  mkdir -p "$out"
  args="--printer $out/printer.bin"
  [ -f "${script%.play}.args" ] && args="$(cat "${script%.play}.args")"
  status=0
  # shellcheck disable=SC2086 # the arguments are words of their own
  "$program" --play "$script" --out "$out" $args >/dev/null 2>&1 || status=$?
  echo "$status" >"$out/status"
  expected="$corpus/$family/$name"
  if [ "$record" = "--record" ]; then
    rm -rf "$expected"
    cp -r "$out" "$expected"
  elif ! diff -r "$expected" "$out"; then
    echo "differs: $family/$name" >&2
    failed=1
  fi
done
exit "$failed"
