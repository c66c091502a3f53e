#!/bin/bash
# Full screen under a real window manager (openbox) under Xvfb: Alt+Enter
# fills the screen with the picture, bars above and below, the same pixels as
# the headless snapshot; Alt+Enter again gives the window back as it was.
set -euo pipefail
px10="$1"
compare="$2"
source "$(dirname "$0")/window_session.sh"

start_display 1280x1024x24
start_window_manager
start_program
windowed="${WIDTH}x${HEIGHT}"

# Full screen on the text screen, "Fkt.auswerten" open, the whole screen shot.
keys f
script+='key f\n'
toggle_full_screen_to 1280x1024
compare_with_snapshot full-text root

# Still full screen: the graphics screen of the vertex form.
keys s 1 Tab minus 2 Next
script+='key s\ntype 1\nkey Tab\ntype -2\nkey PgDn\n'
compare_with_snapshot full-graph root

# Back in the window at its size before.
toggle_full_screen_to "$windowed"
compare_with_snapshot windowed-graph

keys m
leave_from_menu
