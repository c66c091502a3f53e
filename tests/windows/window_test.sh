#!/bin/bash
# PX10.EXE in a real window under Wine and Xvfb, with a German keyboard
# layout: the title screen, a task typed to its graph screen (the German
# minus key, a decimal comma, PgDn from the keypad without Num Lock), F1's
# box of keys over the dialog and the graph screen and gone again, a menu
# choice by the mouse, Alt+Enter to full screen and back, then closed with
# Alt+F4; then INSTALL.EXE, its path typed with umlauts, ß and the AltGr
# backslash. After each step a screenshot is compared with the headless
# snapshot of the same input. Both windows show the programs' icon.
set -euo pipefail
exe="$1"
install_exe="$2"
compare_exe="$3"
prefix="$4"
wineserver="$5"
icons="$6" # the icon's sizes drawn as icon-SIZE.png
shift 6
runner=("$@") # the emulator: Wine with its prefix
source "$(dirname "$0")/../e2e/window_session.sh"

# Wine's desktop belongs to the prefix's server and shows on the display of
# the program that started it: the test waits for a server started without
# one to end, and ends its own before other tests start one.
WINEPREFIX="$prefix" "$wineserver" -w
trap 'kill "$app" "${helpers[@]}" "$xvfb" 2>/dev/null || true; WINEPREFIX="$prefix" "$wineserver" -w;
  rm -rf "$work"' EXIT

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
