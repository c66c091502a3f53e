#!/bin/bash
# The window on a desktop of SIZE under a real window manager: it opens at
# the largest whole step of 640x480 that fits (WINDOW), shows the title
# screen pixel for pixel there, and in full screen, where the step is not
# whole, with every stroke of the title screen's letters equally wide.
set -euo pipefail
px10="$1"
compare="$2"
size="$3"
window_size="$4"
source "$(dirname "$0")/window_session.sh"

start_display "${size}x24"
start_window_manager
start_program
if [ "${WIDTH}x${HEIGHT}" != "$window_size" ]; then
  echo "on a desktop of $size the window opens at ${WIDTH}x${HEIGHT}, not $window_size" >&2
  exit 1
fi
echo "the window opens at $window_size"
compare_with_snapshot title

toggle_full_screen_to "$size"
compare_with_snapshot full-title root

leave_from_menu
