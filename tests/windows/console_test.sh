#!/bin/bash
# Both programs, linked for the window subsystem, started from a console as
# its command line starts them (console_run): --version, --help and --play
# write into that console and keep their exit status, a usage error too,
# and the installer's report keeps its umlauts whatever the console's code
# page.
set -euo pipefail
console_run="$1"
dist="$2"
prefix="$3"
wineserver="$4"
shift 4
runner=("$@") # the emulator: Wine with its prefix
source "$(dirname "$0")/../e2e/window_session.sh"

# The console's window belongs to the prefix's server, as a program's window
# does (see window_test.sh).
WINEPREFIX="$prefix" "$wineserver" -w
trap 'end_session; WINEPREFIX="$prefix" "$wineserver" -w; rm -rf "$work"' EXIT
start_display 1024x768x24

# run STATUS PROGRAM ARGUMENT...: the program ends with STATUS; the console's
# text is in $work/console.
run() {
  local status=0 want="$1"
  shift
  "${runner[@]}" "$console_run" "$@" >"$work/console" || status=$?
  if [ "$status" -ne "$want" ]; then
    echo "$(basename "$1") ${*:2} from a console: status $status, not $want; the console shows:" >&2
    cat "$work/console" >&2
    exit 1
  fi
  echo "$(basename "$1") ${*:2}: status $status"
}

# shows TEXT: a line of the console begins with TEXT.
shows() {
  if ! TEXT="$1" awk 'index($0, ENVIRON["TEXT"]) == 1 { found = 1 } END { exit !found }' \
    "$work/console"; then
    echo "the console does not show \"$1\" but:" >&2
    cat "$work/console" >&2
    exit 1
  fi
}

run 0 "$dist/PX10.EXE" --version
shows "px10 1.0.0"
run 0 "$dist/INSTALL.EXE" --version
shows "install 1.0.0"
run 0 "$dist/INSTALL.EXE" --help
shows "Usage: install [--scale N] [--play SCRIPT [--out DIR]] [--drive LETTER=DIR]..."
shows "  --version        show the version"
run 2 "$dist/PX10.EXE" --nothing
shows "px10: unknown or incomplete option '--nothing'"
shows "Usage: px10 "

# A play script runs as from a Unix shell: its snapshot is written.
printf 'key Esc\nsnap menu\n' >"$work/menu.play"
run 0 "$dist/PX10.EXE" --play "$work/menu.play" --out "$work/out"
grep -q "Fkt.auswerten" "$work/out/menu.txt"

# The installer's report, in the console as on the screen: umlauts and all.
printf 'key Backspace 11\ntype q:\\schüler\nkey Esc\nkey i\n' >"$work/fault.play"
run 1 "$dist/INSTALL.EXE" --play "$work/fault.play" --out "$work/out"
shows "Quelldateien werden gelesen"
shows "Das Verzeichnis q:\\schüler\\ "
