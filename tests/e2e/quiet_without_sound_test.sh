#!/bin/bash
# Without a sound device the window says so once on standard error and every
# beep after that is silent, and so is the trace, which still walks and names
# its point in the title: the sound library's own complaints, many lines a
# beep, never show. ALSA is made to miss its card by asking for one that
# does not exist, so that the test does not depend on the machine's sound.
set -euo pipefail
px10="$1"
source "$(dirname "$0")/window_session.sh"

start_display 1024x768x24
SDL_AUDIODRIVER=alsa ALSA_CARD=px10-no-such-card start_program
# The graph screen of the vertex form; "z" with nothing stored beeps, five times.
keys f s 1 Tab minus 2 Next z z z z z
sleep 1
# y = (x + 1)² - 2: at x = 1, 2.
keys alt+t Right
check_title "x = 1; y = 2 – PX10 – Parabolix 1.0 (F1: Tasten)"
keys Escape m
leave_from_menu
lines="$(wc -l <"$work/stderr")"
cat "$work/stderr"
if [ "$lines" -gt 1 ]; then
  echo "five beeps and a trace without a sound device wrote $lines lines on standard error" >&2
  exit 1
fi
grep -q "no sound device" "$work/stderr"
echo "one line for five silent beeps and a silent trace"
