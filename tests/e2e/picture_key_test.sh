#!/bin/bash
# Ctrl+F5 in the real window under Xvfb, on the title screen and on a graph
# screen: the PNG file saved into the pictures folder is the headless
# snapshot scaled by 4 pixel for pixel, and the bytes picture_file gives for
# the same input; the window's title says where it went for a few seconds;
# the program's screen stays as it was, the key never reaching it. Where the
# folder takes no file, the title says why.
set -euo pipefail
px10="$1"
compare="$2"
picture_file="$3"
source "$(dirname "$0")/window_session.sh"

# A home of the test's own, its pictures folder named by XDG.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
unset XDG_PICTURES_DIR
pictures="$HOME/Fotos"
mkdir -p "$XDG_CONFIG_HOME" "$pictures"
printf 'XDG_PICTURES_DIR="$HOME/Fotos"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"

start_display 1024x768x24
start_program

# save_picture NAME: Ctrl+F5 saves the screen of the script so far (the
# snapshot NAME, taken before) into the pictures folder.
save_picture() {
  xdotool key --window "$window" ctrl+F5
  title_becomes "^Bild gespeichert: $pictures/px10-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}(-[0-9])?\.png\$"
  check_saved_picture "$1" "$(xdotool getwindowname "$window" | sed 's/^Bild gespeichert: //')"
}

compare_with_snapshot title
save_picture title
compare_with_snapshot title
title_becomes '^PX10 – Parabolix 1\.0 \(F1: Tasten\)$'
echo "the title is the window's again"

keys Escape f s 1 Tab minus 2 Next
script+='key Esc\nkey f\nkey s\ntype 1\nkey Tab\ntype -2\nkey PgDn\n'
compare_with_snapshot graph
save_picture graph
grep -a -q "Title.Scheitelpunktsform" "$pictures"/*.png || {
  echo "the graph screen's picture does not name its task" >&2
  exit 1
}
compare_with_snapshot graph

# A folder that takes no file, even from root.
printf 'XDG_PICTURES_DIR="/sys"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
xdotool key --window "$window" ctrl+F5
title_becomes '^Bild nicht gespeichert: keine Schreibrechte in /sys$'
compare_with_snapshot graph
keys m
leave_from_menu
