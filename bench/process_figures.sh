# Sourced by the benchmarks of running programs: a work folder and the
# programs started here ($pids), both gone at exit, and what /proc tells of a
# process.
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Sum over all threads of a process: voluntary and involuntary context switches.
switches() {
  cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'
}
# User and system CPU ticks of a process.
cpu_ticks() {
  awk '{ print $14 + $15 }' /proc/"$1"/stat
}
status_field() {
  awk -v f="$2:" '$1 == f { print $2 }' /proc/"$1"/status
}

# An X server of its own for the windows, 1024x768.
start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -1 "$work/display")"
}
