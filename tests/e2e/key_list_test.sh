#!/bin/bash
# F1 in the real window under Xvfb: the title names it; on the menu bar, a
# task's input dialog, its graph screen and the installer's screens the box
# of keys comes over the picture, and the key or click that takes it away
# again never reaches the program: after it the window shows the same pixels
# as before, the headless snapshot of the same input without F1 (the entries
# of the dialog kept, the graph screen as it was).
set -euo pipefail
px10="$1"
compare="$2"
install="$3"
source "$(dirname "$0")/window_session.sh"

start_display 1024x768x24
start_program
check_title "PX10 – Parabolix 1.0 (F1: Tasten)"

# A click on "Fkt.auswerten" would open it.
show_key_list menu click 1 20

# Esc would end the dialog and compute.
keys f s 1 Tab minus 2
script+='key f\nkey s\ntype 1\nkey Tab\ntype -2\n'
show_key_list dialog Escape

# g would zoom in; a click closes the box just as well.
keys Next
script+='key PgDn\n'
show_key_list graph g
show_key_list graph-click click 10 10

# The entries were kept: Esc computes them as PgDn did.
keys m f s Escape
script+='key m\nkey f\nkey s\nkey Esc\n'
compare_with_snapshot graph-again
keys m
leave_from_menu

# The installer: Esc would take the path, a would end it.
px10="$install"
script=""
start_program
check_title "PX10 Installation (F1: Tasten)"
show_key_list install-path Escape
keys Escape
script+='key Esc\n'
show_key_list install-confirm a
xdotool key --window "$window" a 2>/dev/null || true
xdotool keyup a
wait "$app"
echo "the installer ended with status 0"
