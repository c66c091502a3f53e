# Sourced by the start-up benchmarks: ms_per_start COMMAND... prints the
# milliseconds a start of COMMAND takes, over $starts starts.
ms_per_start() {
  local begin end
  begin=$(date +%s%N)
  for ((i = 0; i < starts; i++)); do
    "$@" >/dev/null
  done
  end=$(date +%s%N)
  awk -v t=$((end - begin)) -v n="$starts" 'BEGIN { printf "%.2f", t / n / 1e6 }'
}
