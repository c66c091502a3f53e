# Sourced by the window tests: the program in a real window under Xvfb, driven
# with xdotool, its screenshots compared with the headless snapshots of the
# same input. Needs px10 (and compare for the snapshots) set; sets work,
# app, window, WIDTH, HEIGHT.
work="$(mktemp -d)"
app=""
xvfb=""
helpers=()
# Ends what the session started. The X server is waited for, so that the next
# test's server never starts beside one still going away on the same number.
end_session() {
  kill "$app" "${helpers[@]}" "$xvfb" 2>/dev/null || true
  [ -z "$xvfb" ] || wait "$xvfb" 2>/dev/null || true
}
trap 'end_session; rm -rf "$work"' EXIT
script="" # the play script of everything sent to the window so far

# Starts an X server of that screen size; Xvfb picks a free display itself,
# so parallel runs do not collide.
start_display() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  # Xvfb writes its number once it listens; a loaded machine may take long.
  for _ in $(seq 600); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  local number
  number="$(head -1 "$work/display")"
  [[ "$number" =~ ^[0-9]+$ ]] || { echo "Xvfb gave no display within 60 s" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$number"
  # On a loaded machine a client may still be turned away a moment after that.
  for _ in $(seq 600); do
    xdpyinfo >/dev/null 2>&1 && return
    sleep 0.1
  done
  echo "the X server on $DISPLAY takes no client within 60 s" >&2
  exit 1
}

# Starts px10 with these arguments and waits for its window; its standard
# error goes to $work/stderr as well. Sound through SDL's dummy driver unless
# SDL_AUDIODRIVER names another.
start_program() {
  SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$px10" "$@" 2> >(tee "$work/stderr" >&2) &
  app=$!
  # Not forever: a program that fails to open its window ends the test.
  # xdotool finds a name only where it is Latin-1 (as under Wine), not the
  # UTF-8 title SDL gives: SDL's window is found by the program's pid.
  window=""
  for _ in $(seq 600); do
    window="$({ xdotool search --onlyvisible --pid "$app" ||
      xdotool search --onlyvisible --name '^PX10 ' || true; } 2>/dev/null | head -1)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window within 60 s" >&2; exit 1; }
  sleep 1 # shown, then sized to fit the desktop
  read_geometry
}

# Starts a real window manager (openbox), which frames the window and takes
# full screen requests; ready once it announces what the tests ask of it.
start_window_manager() {
  mkdir "$work/home"
  HOME="$work/home" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  helpers+=($!)
  local supported=""
  for _ in $(seq 600); do
    supported="$(xprop -root _NET_SUPPORTED 2>/dev/null || true)"
    [[ "$supported" == *_NET_ACTIVE_WINDOW* && "$supported" == *_NET_WM_STATE_FULLSCREEN* ]] && return
    sleep 0.1
  done
  echo "the window manager is not ready within 60 s" >&2
  cat "$work/openbox.log" >&2
  exit 1
}

# Alt+Enter as the user presses it, to the focused window; then the window
# must take that size.
toggle_full_screen_to() {
  xdotool windowactivate --sync "$window"
  # Active is not yet focused: the keys must not go to the window before.
  for _ in $(seq 50); do
    [ "$(xdotool getwindowfocus)" = "$window" ] && break
    sleep 0.1
  done
  xdotool key alt+Return
  for _ in $(seq 50); do
    read_geometry
    [ "${WIDTH}x${HEIGHT}" = "$1" ] && return
    sleep 0.1
  done
  echo "the window is ${WIDTH}x${HEIGHT}, not $1" >&2
  exit 1
}

read_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")" # WIDTH, HEIGHT
}

keys() {
  for key in "$@"; do
    xdotool key --window "$window" "$key"
    sleep 0.2
  done
}

# Clicks the middle of a text cell; the text screen's 25 rows fill the window's height.
click_cell() {
  local row="$1" col="$2"
  xdotool mousemove --window "$window" $(((2 * col - 1) * WIDTH / 160)) \
    $(((2 * row - 1) * HEIGHT / 50)) click 1
  sleep 0.3
}

# Takes a screenshot of the window (or of the whole screen: root) and
# compares it with the snapshot of the script so far.
# On a loaded machine the window may show the input a moment late: a
# screenshot that differs is taken again, twice at most.
compare_with_snapshot() {
  local name="$1" shot="${2:-$window}" try
  printf '%bsnap %s\n' "$script" "$name" >"$work/$name.txt"
  "$px10" --play "$work/$name.txt" --out "$work"
  for try in 1 2 3; do
    sleep 1
    import -window "$shot" "$work/$name-window.png"
    "$compare" "$work/$name-window.png" "$work/$name.png" && return
    echo "the window differs from the snapshot $name (look $try of 3)" >&2
  done
  return 1
}

# title_becomes PATTERN: the window's title matches PATTERN within a few seconds.
title_becomes() {
  local name=""
  for _ in $(seq 80); do
    name="$(xdotool getwindowname "$window")"
    [[ "$name" =~ $1 ]] && return
    sleep 0.1
  done
  echo "the window's title is \"$name\", not \"$1\"" >&2
  exit 1
}

# check_saved_picture NAME FILE: the picture key's FILE is the snapshot NAME
# scaled by 4 pixel for pixel, and the bytes picture_file (set) gives for the
# script so far.
check_saved_picture() {
  local name="$1" saved="$2"
  convert "$work/$name.png" -sample 400% rgb:"$work/$name-scaled.rgb"
  convert "$saved" rgb:"$work/$name-saved.rgb"
  cmp -s "$work/$name-scaled.rgb" "$work/$name-saved.rgb" ||
    { echo "the saved picture is not the snapshot $name at four times its size" >&2; exit 1; }
  printf '%b' "$script" >"$work/$name-picture.play"
  "$picture_file" "$work/$name-picture.play" "$work/$name-expected.png"
  cmp "$work/$name-expected.png" "$saved"
  echo "$name: saved as $(basename "$saved"), $(identify -format '%wx%h' "$saved")"
}

# F1's box over the picture, then a key or click that takes it away again:
# the window must show something else while the box is open and the same
# pixels as before once it is gone, the program's screen unchanged, as the
# headless snapshot of the script so far shows it. Takes the keys that
# close it, or "click ROW COLUMN".
show_key_list() {
  local name="$1" try
  shift
  import -window "$window" "$work/$name-before.png"
  keys F1
  for try in 1 2 3; do
    sleep 0.5
    import -window "$window" "$work/$name-box.png"
    [ "$(different_pixels "$work/$name-before.png" "$work/$name-box.png")" -gt 0 ] && break
    [ "$try" = 3 ] && { echo "F1 showed no box on $name" >&2; exit 1; }
  done
  if [ "$1" = click ]; then
    click_cell "$2" "$3"
  else
    keys "$@"
  fi
  compare_with_snapshot "$name"
  import -window "$window" "$work/$name-after.png"
  local changed
  changed="$(different_pixels "$work/$name-before.png" "$work/$name-after.png")"
  if [ "$changed" -ne 0 ]; then
    echo "after F1's box on $name, $changed pixels differ from before" >&2
    exit 1
  fi
  echo "F1's box came and went on $name"
}

# How many pixels two pictures of one size differ in.
different_pixels() {
  local count
  count="$(compare -metric AE "$1" "$2" null: 2>&1)" || true
  [[ "$count" =~ ^[0-9]+$ ]] || { echo "cannot compare $1 with $2: $count" >&2; exit 1; }
  echo "$count"
}

# The window's title, as the desktop shows it.
check_title() {
  local title
  title="$(xdotool getwindowname "$window")"
  if [ "$title" != "$1" ]; then
    echo "the window is titled '$title', not '$1'" >&2
    exit 1
  fi
}

# Leaves through the menu ("Programm verlassen"); the program ends with
# status 0. The window is gone before the key is released, which xdotool reports.
leave_from_menu() {
  keys s s
  xdotool key --window "$window" p 2>/dev/null || true
  xdotool keyup p # the window went before the release: else p repeats into the next one
  for _ in $(seq 50); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  wait "$app" || { echo "px10 ended with status $?" >&2; cat "$work/stderr" >&2; exit 1; }
  echo "px10 ended with status 0"
}
