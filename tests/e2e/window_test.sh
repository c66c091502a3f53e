#!/bin/bash
# Drives the real window under Xvfb with xdotool: keys and mouse clicks, and
# after each step a screenshot compared with the headless snapshot of the same
# input so far; then leaves through the menu.
set -euo pipefail
px10="$1"
compare="$2"
source "$(dirname "$0")/window_session.sh"

start_display 1024x768x24
start_program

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

# Esc ends the dialog like PgDn, "m" leaves its graph screen for the menu.
keys Escape m
leave_from_menu
