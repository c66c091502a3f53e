#!/bin/bash
# A printer that stops taking bytes in the middle of the sheets: while PX10
# waits for it, the window's close button still ends the program, status 0.
set -euo pipefail
px10="$1"
close_window="$2"
source "$(dirname "$0")/window_session.sh"
start_display 1024x768x24

# The printer: a pipe this script keeps open and never reads.
mkfifo "$work/lp"
exec 4<>"$work/lp"

start_program --printer "$work/lp" --printer-timeout 120 4<&-
# The vertex form of d = 2, e = 3 on its graph screen, then "d" until the pipe is full.
keys Return s 2 Tab 3 Next
# The pipe holds 64 KiB, far less than 300 sheets: PX10 then waits for the printer.
xdotool key --window "$window" --delay 5 --repeat 300 d
sleep 2
kill -0 "$app" || { echo "FAIL: px10 ended before the close button"; exit 1; }

"$close_window" "$window"
for _ in $(seq 50); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
  echo "FAIL: the window did not close while px10 waited for the printer"
  exit 1
fi
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || { echo "FAIL: px10 ended with status $status"; exit 1; }
echo "closed while waiting, status 0"
