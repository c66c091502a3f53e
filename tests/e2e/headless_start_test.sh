#!/bin/bash
# Headless runs load none of the window's libraries; without the window module
# beside it a program still plays scripts, and opening a window says what is
# missing instead of crashing. So does opening one without a display.
set -euo pipefail
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'snap start\n' >"$work/script"

expect_failure() { # expected-message command...
  local message="$1" status=0
  shift
  "$@" 2>"$work/errors" || status=$?
  if [ "$status" -ne 1 ] || ! grep -qF "$message" "$work/errors"; then
    echo "$* ended with status $status:" >&2
    cat "$work/errors" >&2
    exit 1
  fi
}

for program in "$@"; do
  name="$(basename "$program")"
  if LD_DEBUG=files "$program" --version 2>&1 | grep -i 'file=.*sdl'; then
    echo "$name loads SDL without a window" >&2
    exit 1
  fi

  mkdir "$work/$name"
  cp "$program" "$work/$name/"
  "$work/$name/$name" --play "$work/script" --out "$work/$name/out"
  expect_failure "$name: cannot open the window, its module is missing" \
    env DISPLAY=:0 "$work/$name/$name"

  expect_failure "$name: cannot open the window: no display" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program"
  echo "$name starts headless without the window's libraries"
done
