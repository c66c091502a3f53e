#!/bin/bash
# Whole-process figures of PX10, side by side in one run with a static "hello"
# and, where the Debian package dosbox is installed, DOSBox idling at its
# prompt: headless start-up, a 2,000-redraw play session, start to a visible
# window, resident memory, threads, wake-ups and CPU over 10 s of idling.
#
# Usage: bench/whole_process.sh [BUILD_DIR]   (default: build; scripts/test.sh
# builds it). Needs Xvfb; takes about a minute.
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
px10="$build/src/shell/px10"
probe="$build/bench/process_probe"
idle_seconds=10
starts=200
window_starts=5
source "$(dirname "$0")/process_figures.sh"
source "$(dirname "$0")/ms_per_start.sh"

# Ends a program started here; DOSBox does not end on SIGTERM.
stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 10); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
}

# Milliseconds from start to the mapped window, the median of $window_starts
# starts; the program is ended each time.
ms_to_window() {
  local times=() started
  for ((i = 0; i < window_starts; i++)); do
    started="$("$probe" window "$@")"
    stop "${started% *}"
    times+=("${started#* }")
    sleep 0.3
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

# Starts a windowed program, lets it settle at its first screen and idle, and
# prints one table row.
window_figures() {
  local name="$1"
  shift
  local ms started pid sw0 cpu0 sw1 cpu1 ticks
  ms="$(ms_to_window "$@")"
  started="$("$probe" window "$@")"
  pid="${started% *}"
  pids+=("$pid")
  sleep 2
  sw0=$(switches "$pid")
  cpu0=$(cpu_ticks "$pid")
  sleep "$idle_seconds"
  sw1=$(switches "$pid")
  cpu1=$(cpu_ticks "$pid")
  ticks=$(getconf CLK_TCK)
  printf '| %s | %s ms | %s MB | %s | %s | %s %% |\n' "$name" "$ms" \
    "$(awk -v kb="$(status_field "$pid" VmRSS)" 'BEGIN { printf "%.1f", kb / 1024 }')" \
    "$(status_field "$pid" Threads)" \
    "$(awk -v n=$((sw1 - sw0)) -v s="$idle_seconds" 'BEGIN { printf "%.1f/s", n / s }')" \
    "$(awk -v t=$((cpu1 - cpu0)) -v hz="$ticks" -v s="$idle_seconds" \
      'BEGIN { printf "%.2f", 100 * t / hz / s }')"
  stop "$pid"
}

echo "Machine: $(nproc) x $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
  "$(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo)," \
  "$(. /etc/os-release && echo "$PRETTY_NAME"), $(uname -r)"
echo

# Headless start-up.
printf '#include <stdio.h>\nint main(void) { puts("hello"); return 0; }\n' >"$work/hello.c"
cc -O2 -static -o "$work/hello" "$work/hello.c"
hello_ms=$(ms_per_start "$work/hello")
px10_ms=$(ms_per_start "$px10" --version)
install_ms=$(ms_per_start "$build/src/install/px10_install" --version)
ratio() { awk -v a="$1" -v b="$hello_ms" 'BEGIN { printf "%.1f", a / b }'; }
echo "| headless start ($starts starts) | ms a start | x static hello |"
echo "|---|---|---|"
echo "| static hello | $hello_ms | 1.0 |"
echo "| px10 --version | $px10_ms | $(ratio "$px10_ms") |"
echo "| install --version | $install_ms | $(ratio "$install_ms") |"
echo

# A play session of 2,000 redraws of panel and curve (the grid on and off).
printf 'key Enter\nkey s\ntype 1\nkey Tab\ntype -2\nkey PgDn\nkey r 2000\nsnap end\n' \
  >"$work/redraws.txt"
read -r session_ms session_kb < <("$probe" run "$px10" --play "$work/redraws.txt" --out "$work")
echo "| play session | time | peak resident |"
echo "|---|---|---|"
echo "| 2,000 redraws of panel and curve | $session_ms ms | $((session_kb / 1024)) MB |"
echo

# The windows, under their own X server.
start_display
export SDL_AUDIODRIVER=dummy # the same for both: no sound server under Xvfb
echo "| window | start to visible window (median of $window_starts) | resident | threads | wake-ups ($idle_seconds s idle) | CPU (idle) |"
echo "|---|---|---|---|---|---|"
window_figures px10 "$px10"
if command -v dosbox >/dev/null; then
  mkdir -p "$work/home"
  HOME="$work/home" window_figures "DOSBox $(dpkg-query -W -f='${Version}' dosbox 2>/dev/null)" \
    dosbox
else
  echo "| DOSBox | not installed (Debian package dosbox): skipped | | | | |"
fi
