#!/bin/bash
# Drives the real window under Xvfb with xdotool: keys and mouse clicks, and
# after each step a screenshot compared with the headless snapshot of the same
# input so far; then leaves through the menu.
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
eval "$(xdotool getwindowgeometry --shell "$window")" # WIDTH, HEIGHT
sleep 1

script="" # the play script of everything sent to the window so far

keys() {
  for key in "$@"; do
    xdotool key --window "$window" "$key"
    sleep 0.2
  done
}

# Clicks the middle of a text cell; the text screen's 25 rows fill the window's height.
click_cell() {
  local row="$1" col="$2"
  xdotool mousemove --window "$window" $(((2 * col - 1) * WIDTH / 160)) \
    $(((2 * row - 1) * HEIGHT / 50)) click 1
  sleep 0.3
}

# Takes a screenshot and compares it with the snapshot of the script so far.
compare_with_snapshot() {
  local name="$1"
  sleep 1
  import -window "$window" "$work/$name-window.png"
  printf '%bsnap %s\n' "$script" "$name" >"$work/$name.txt"
  "$px10" --play "$work/$name.txt" --out "$work"
  "$compare" "$work/$name-window.png" "$work/$name.png"
}

# The text screen: "Sonstiges" open on "Hilfe".
keys s s Down
script+='key s\nkey s\nkey Down\n'
compare_with_snapshot menu

# The graphics screen: the vertex form of d = 1, e = -2 beside its graph.
keys Escape f s 1 Tab minus 2 Next
script+='key Esc\nkey f\nkey s\ntype 1\nkey Tab\ntype -2\nkey PgDn\n'
compare_with_snapshot graph

# "z" with nothing stored beeps. Then, waiting for a key, the program is one
# thread (the sound device closed after the beep) that does not wake.
keys z
sleep 0.5
switches() {
  cat /proc/"$app"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'
}
threads="$(awk '$1 == "Threads:" { print $2 }' /proc/"$app"/status)"
before="$(switches)"
sleep 1
after="$(switches)"
if [ "$threads" -ne 1 ] || [ "$after" -ne "$before" ]; then
  echo "waiting for a key: $threads threads, $((after - before)) wake-ups in a second" >&2
  exit 1
fi
echo "asleep while waiting"

# The mouse: back at the menu, "Fkt.auswerten" clicked open, then "Normalform".
keys m
click_cell 1 20
click_cell 4 16
script+='key z\nkey m\nclick 1 20\nclick 4 16\n'
compare_with_snapshot click

# Esc ends the dialog like PgDn, "m" leaves its graph screen for the menu;
# "Programm verlassen" ends the program with status 0. The window is gone
# before the key is released, which xdotool reports.
keys Escape m s s
xdotool key --window "$window" p 2>/dev/null || true
for _ in $(seq 50); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
wait "$app"
echo "px10 ended with status 0"
