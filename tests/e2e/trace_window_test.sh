#!/bin/bash
# The trace in the real window under Xvfb, its sound through SDL's disk
# driver into a file: Alt+T on the graph of y = x² - 4 sweeps the curve,
# silent outside the view, its pitch falling to the vertex and rising again;
# a step sounds its point and the title names it; Esc leaves the picture as
# it was; once the sound is over the program sleeps in one thread; and of
# two curves each is named in the title while it sounds.
set -euo pipefail
px10="$1"
compare="$2"
check="$3"
source "$(dirname "$0")/window_session.sh"

start_display 1024x768x24
sound="$work/sound.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" start_program

# The normal form with p = 0, q = -4.
keys f n 0 Tab minus 4 Next
script+='key f\nkey n\ntype 0\nkey Tab\ntype -4\nkey PgDn\n'
compare_with_snapshot graph

program="PX10 – Parabolix 1.0 (F1: Tasten)"
title() {
  xdotool getwindowname "$window"
}
# Waits until the sound is over and its device closed again.
sound_over() {
  for _ in $(seq 100); do
    [ "$(awk '$1 == "Threads:" { print $2 }' /proc/"$app"/status)" -eq 1 ] && return
    sleep 0.1
  done
  echo "the sound device is still open" >&2
  exit 1
}

keys alt+t
sound_over
cp "$sound" "$work/sweep.raw"
"$check" "$work/sweep.raw" sweep
[ "$(title)" = "x = 0; y = -4: Scheitelpunkt – $program" ] || { echo "title: $(title)" >&2; exit 1; }

# After the sweep the program waits without waking, the sound device closed.
switches() {
  cat /proc/"$app"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'
}
before="$(switches)"
sleep 1
after="$(switches)"
if [ "$after" -ne "$before" ]; then
  echo "after the sweep: $((after - before)) wake-ups in a second" >&2
  exit 1
fi
echo "asleep after the sweep"

# x = 1, y = -3: 362 Hz.
keys Right
sound_over
"$check" "$sound" step 362.3
[ "$(title)" = "x = 1; y = -3 – $program" ] || { echo "title: $(title)" >&2; exit 1; }

# Shift with an arrow: one pixel column, a twentieth at scale 20.
keys shift+Right
[[ "$(title)" == "x = 1,05; "* ]] || { echo "title after Shift+Right: $(title)" >&2; exit 1; }
keys End Escape
script+='key Alt+T\nkey Right\nkey Shift+Right\nkey End\nkey Esc\n'
compare_with_snapshot after_trace
[ "$(title)" = "$program" ] || { echo "title after the trace: $(title)" >&2; exit 1; }
cmp "$work/after_trace.png" "$work/graph.png"
echo "the picture as before the trace"

# Two curves, a line and a parabola: each named in the title while it sounds.
keys m s l 1 Tab minus 1 Tab 1 Tab 0 Tab minus 1 Next alt+t
point="x = 0; Gerade: y = -1; Parabel: y = -1: Scheitelpunkt"
title_becomes() {
  for _ in $(seq 100); do
    [ "$(title)" = "$1" ] && return
    sleep 0.05
  done
  echo "the title is '$(title)', not '$1'" >&2
  exit 1
}
title_becomes "Gerade – $point – $program"
title_becomes "Parabel – $point – $program"
title_becomes "$point – $program"
echo "each curve named as it sounds"

keys Escape m
leave_from_menu
