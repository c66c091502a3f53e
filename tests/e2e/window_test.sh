#!/bin/bash
# Drives the real window under Xvfb with xdotool and compares a screenshot
# with the headless snapshot of the same input; then leaves through the menu.
set -euo pipefail
px10="$1"
compare="$2"
work="$(mktemp -d)"
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
app=""

# Xvfb picks a free display itself, so parallel runs do not collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
display=":$(head -1 "$work/display")"
export DISPLAY="$display"

SDL_AUDIODRIVER=dummy "$px10" &
app=$!
window="$(xdotool search --sync --onlyvisible --name '^PX10$' | head -1)"
sleep 1
# Open "Sonstiges", move to "Hilfe".
for key in s s Down; do
  xdotool key --window "$window" "$key"
  sleep 0.2
done
sleep 1
import -window "$window" "$work/window.png"

printf 'key s\nkey s\nkey Down\nsnap menu\n' >"$work/script.txt"
"$px10" --play "$work/script.txt" --out "$work"
"$compare" "$work/window.png" "$work/menu.png"

# "Programm verlassen" ends the program with status 0.
# The window is gone before the key is released, which xdotool reports.
xdotool key --window "$window" p 2>/dev/null || true
for _ in $(seq 50); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
wait "$app"
echo "px10 ended with status 0"
