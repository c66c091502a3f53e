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
# Sends xdotool keys to the window, then compares a screenshot with the
# snapshot of the same play script.
compare_after() {
  local name="$1" script="$2"
  shift 2
  for key in "$@"; do
    xdotool key --window "$window" "$key"
    sleep 0.2
  done
  sleep 1
  import -window "$window" "$work/$name-window.png"
  printf '%b' "$script" >"$work/$name.txt"
  "$px10" --play "$work/$name.txt" --out "$work"
  "$compare" "$work/$name-window.png" "$work/$name.png"
}

# The text screen: "Sonstiges" open on "Hilfe".
compare_after menu 'key s\nkey s\nkey Down\nsnap menu\n' s s Down
# The graphics screen: the vertex form of d = 1, e = -2 beside its graph.
compare_after graph 'key s\nkey s\nkey Down\nkey Esc\nkey Enter\nkey Enter\ntype 1\nkey Tab\ntype -2\nkey PgDn\nsnap graph\n' \
  Escape Return Return 1 Tab minus 2 Next
# Back to the menu, open "Sonstiges".
xdotool key --window "$window" m
sleep 0.2
xdotool key --window "$window" s
sleep 0.2
xdotool key --window "$window" s
sleep 0.2

# "Programm verlassen" ends the program with status 0.
# The window is gone before the key is released, which xdotool reports.
xdotool key --window "$window" p 2>/dev/null || true
for _ in $(seq 50); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
wait "$app"
echo "px10 ended with status 0"
