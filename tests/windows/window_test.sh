#!/bin/bash
# PX10.EXE in a real window under Wine and Xvfb, with a German keyboard
# layout: the title screen, a task typed to its graph screen (the German
# minus key, a decimal comma, PgDn from the keypad without Num Lock), F1's
# box of keys over the dialog and the graph screen and gone again, the
# trace's keys and title, which leave the picture as it was, a menu
# choice by the mouse, Alt+Enter to full screen and back, then closed with
# Alt+F4; then INSTALL.EXE, its path typed with umlauts, ß and the AltGr
# backslash. After each step a screenshot is compared with the headless
# snapshot of the same input. Both windows show the programs' icon; the
# first opens centred, a second beside it; Ctrl+F5 saves the picture into
# the user's Pictures folder (a folder of the test's own).
set -euo pipefail
exe="$1"
install_exe="$2"
compare_exe="$3"
picture_file_exe="$4"
prefix="$5"
wineserver="$6"
icons="$7" # the icon's sizes drawn as icon-SIZE.png
shift 7
runner=("$@") # the emulator: Wine with its prefix
source "$(dirname "$0")/../e2e/window_session.sh"

# Wine's desktop belongs to the prefix's server and shows on the display of
# the program that started it: the test waits for a server started without
# one to end, and ends its own before other tests start one.
WINEPREFIX="$prefix" "$wineserver" -w
# The prefix's Pictures folder leads into the user's home: for the test's
# length, to a folder of its own.
pictures_link="$prefix/drive_c/users/$(id -un)/Pictures"
pictures_home="$(readlink "$pictures_link")"
pictures="$work/pictures"
mkdir "$pictures"
ln -sfn "$pictures" "$pictures_link"
trap 'end_session; WINEPREFIX="$prefix" "$wineserver" -w;
  ln -sfn "$pictures_home" "$pictures_link"; rm -rf "$work"' EXIT

# The programs as the session script runs them, through the emulator.
through_wine() {
  printf '#!/bin/sh\nexec %s %q "$@"\n' "$(printf '%q ' "${runner[@]}")" "$2" >"$1"
  chmod +x "$1"
}
px10="$work/px10"
compare="$work/compare"
through_wine "$px10" "$exe"
through_wine "$compare" "$compare_exe"
through_wine "$work/install" "$install_exe"
picture_file="$work/picture_file"
through_wine "$picture_file" "$picture_file_exe"

start_display 1024x768x24
setxkbmap -display "$DISPLAY" de
start_window_manager
# The icons Wine hands the desktop (_NET_WM_ICON: width, height, then a
# pixel as 0xAARRGGBB each) are the program's, at 32 and 16 pixels.
check_icon() {
  local size
  xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= //' |
    tr ',' '\n' | awk '{ printf "%d\n", $1 }' >"$work/window-icons"
  for size in 32 16; do
    { echo "$size" && echo "$size" && convert "$icons/icon-$size.png" -depth 8 rgba:- |
      od -An -v -tu1 -w4 | awk '{ printf "%d\n", (($4 * 256 + $1) * 256 + $2) * 256 + $3 }'; } \
      >"$work/icon-$size"
  done
  cat "$work/icon-32" "$work/icon-16" | cmp -s - "$work/window-icons" || {
    echo "the window's icons are not the program's" >&2
    exit 1
  }
  echo "the window has the program's icon"
}

start_program
check_title "PX10 – Parabolix 1.0 (F1: Tasten)"
check_icon
compare_with_snapshot title

# Centred on the screen (the picture below the title bar by half its height);
# a second window (the installer's) one step beside it.
if [ $((2 * X + WIDTH - 1024)) -gt 4 ] || [ $((2 * X + WIDTH - 1024)) -lt -4 ] ||
  [ $((2 * Y + HEIGHT - 768)) -gt 80 ] || [ $((2 * Y + HEIGHT - 768)) -lt 0 ]; then
  echo "the window at $X,$Y (${WIDTH}x$HEIGHT) is not centred on the screen" >&2
  exit 1
fi
"$work/install" &
second=$!
second_window="$(timeout 60 xdotool search --sync --onlyvisible --name '^PX10 Installation' |
  head -1)"
eval "$(xdotool getwindowgeometry --shell "$second_window" | sed 's/^/SECOND_/')"
if [ $((SECOND_X - X)) -lt 10 ] || [ $((SECOND_Y - Y)) -lt 10 ]; then
  echo "the second window at $SECOND_X,$SECOND_Y covers the first at $X,$Y" >&2
  exit 1
fi
xdotool key --window "$second_window" alt+F4 2>/dev/null || true
wait "$second"
xdotool keyup alt F4
echo "centred at $X,$Y; a second window at $SECOND_X,$SECOND_Y"

# Ctrl+F5: the picture, its path in the title; the program's screen as it was.
xdotool windowactivate --sync "$window"
xdotool key --window "$window" ctrl+F5
title_becomes '^Bild gespeichert: C:\\users\\[^\\]+\\Pictures\\px10-[0-9-]+\.png$'
check_saved_picture title "$pictures/$(xdotool getwindowname "$window" | sed 's/.*\\//')"
compare_with_snapshot title

# Fkt.auswerten, Scheitelpunktform: d = 0,5 and e = -2 on German keys; F1's
# box over the dialog, taken away by Esc, which the dialog never gets.
keys Escape f s 0 comma 5 Tab minus 2
script+='key Esc\nkey f\nkey s\ntype 0,5\nkey Tab\ntype -2\n'
show_key_list dialog Escape
keys KP_Next
script+='key PgDn\n'
compare_with_snapshot graph
# Over the graph screen, taken away by g, which would zoom in, and by a click.
show_key_list graph-box g
show_key_list graph-click click 10 10

# The trace: its keys, its cross and its title; afterwards the picture as before.
keys alt+t Right
check_title "x = 1; y = 0,25 – PX10 – Parabolix 1.0 (F1: Tasten)"
keys shift+Right shift+Left Left Home End h Escape
script+='key Alt+T\nkey Right\nkey Shift+Right\nkey Shift+Left\nkey Left\nkey Home\nkey End\n'
script+='key h\nkey Esc\n'
compare_with_snapshot after-trace
cmp "$work/after-trace.png" "$work/graph.png"
check_title "PX10 – Parabolix 1.0 (F1: Tasten)"

# Back at the menu, "Fkt.auswerten" clicked open, then "Normalform" chosen.
keys m
click_cell 1 20
click_cell 4 16
script+='key m\nclick 1 20\nclick 4 16\n'
compare_with_snapshot click

# Alt+Enter fills the screen, bars left and right; again gives the window back.
windowed="${WIDTH}x${HEIGHT}"
toggle_full_screen_to 1024x768
compare_with_snapshot full-screen root
toggle_full_screen_to "$windowed"
compare_with_snapshot windowed

# Alt+F4 closes the window, which ends the program with status 0. The window
# is gone before the keys are released, which xdotool reports, leaving Alt
# down for the next program unless released here.
close_with_alt_f4() {
  xdotool key --window "$window" alt+F4 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  wait "$app"
  xdotool keyup alt F4
}
close_with_alt_f4
echo "PX10.EXE ended with status 0 when closed"

# The installer's path: "c:\schüler\maß" typed on German keys.
px10="$work/install"
script=""
start_program
check_title "PX10 Installation (F1: Tasten)"
check_icon
keys BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace \
  s c h udiaeresis l e r backslash m a ssharp
script+='key Backspace 8\ntype schüler\\maß\n'
compare_with_snapshot install-path
close_with_alt_f4
echo "INSTALL.EXE ended with status 0 when closed"
