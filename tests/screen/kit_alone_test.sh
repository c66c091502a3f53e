#!/bin/bash
# The installer links the window kit without the state of the quadratic
# program: px10 holds all three, install only the kit's memory.
set -euo pipefail
px10="$1"
install="$2"
has() { nm -C "$1" | grep -cE " T $2\(\)$" >/dev/null; }
status=0
for name in state graphState kit::memory; do
  has "$px10" "$name" || { echo "px10 lacks $name()" >&2; status=1; }
done
has "$install" kit::memory || { echo "install lacks kit::memory()" >&2; status=1; }
for name in state graphState; do
  if has "$install" "$name"; then
    echo "install holds $name()" >&2
    status=1
  fi
done
exit "$status"
