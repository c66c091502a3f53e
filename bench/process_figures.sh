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
