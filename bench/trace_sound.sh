#!/bin/bash
# Figures of the trace in the real window under Xvfb, its sound through SDL's
# disk driver: how long from a key to the first sample the sound device gets
# (the device closed before the key, so that it opens for it), threads,
# wake-ups and CPU while the sweep plays and over 10 s after it.
#
# Usage: bench/trace_sound.sh [BUILD_DIR]   (default: build). Needs Xvfb and
# xdotool; takes about half a minute.
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
px10="$build/src/shell/px10"
probe="$build/bench/process_probe"
steps=20
idle_seconds=10
source "$(dirname "$0")/process_figures.sh"
threads() {
  status_field "$1" Threads
}
# Until the sound device is closed again: one thread left.
sound_over() {
  for _ in $(seq 100); do
    [ "$(threads "$app")" -eq 1 ] && return
    sleep 0.05
  done
}

start_display
sound="$work/sound.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" "$px10" 2>/dev/null &
app=$!
pids+=($app)
window="$(timeout 60 xdotool search --sync --onlyvisible --pid "$app" | head -1)"
sleep 1
for key in f n 0 Tab minus 4 Next; do
  xdotool key --window "$window" "$key"
  sleep 0.2
done
ticks="$(getconf CLK_TCK)"

# The sweep: 3 s of sound.
sw0=$(switches "$app")
cpu0=$(cpu_ticks "$app")
xdotool key --window "$window" alt+t
sleep 0.5
during="$(threads "$app")"
sound_over
sw1=$(switches "$app")
cpu1=$(cpu_ticks "$app")
sweep_wakeups=$((sw1 - sw0))
sweep_cpu=$(awk -v t=$((cpu1 - cpu0)) -v hz="$ticks" 'BEGIN { printf "%.0f", 1000 * t / hz }')

# Steps, each after the last one's sound is over: right to the end, then left.
times=()
for ((i = 0; i < steps; i++)); do
  key=Right
  [ "$i" -ge $((steps / 2)) ] && key=Left
  times+=("$("$probe" heard "$window" "$key" "$sound")")
  sound_over
done
median="$(printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')"
worst="$(printf '%s\n' "${times[@]}" | sort -n | tail -1)"

# Idle after the trace (ended by Esc).
xdotool key --window "$window" Escape
sleep 0.5
sw0=$(switches "$app")
cpu0=$(cpu_ticks "$app")
sleep "$idle_seconds"
sw1=$(switches "$app")
cpu1=$(cpu_ticks "$app")
idle_threads="$(threads "$app")"

echo "Machine: $(nproc) x $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
  "load $(cut -d' ' -f1 /proc/loadavg)"
echo
echo "| key to the first sample at the sound device ($steps steps) | median | worst |"
echo "|---|---|---|"
echo "| a step, the device opened for it | $median ms | $worst ms |"
echo
echo "| | threads | wake-ups | CPU |"
echo "|---|---|---|---|"
echo "| the 3 s sweep (wake-ups of the program's own thread) | $during | $sweep_wakeups | $sweep_cpu ms |"
awk -v w=$((sw1 - sw0)) -v t=$((cpu1 - cpu0)) -v hz="$ticks" -v s="$idle_seconds" -v n="$idle_threads" \
  'BEGIN { printf "| %d s idle after the trace | %d | %.1f/s | %.2f %% |\n", s, n, w / s, 100 * t / hz / s }'
