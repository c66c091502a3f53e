#!/bin/bash
# The installer links the window kit without what only the quadratic
# program shares: px10 holds the kit and the task dialog, install the kit only.
set -euo pipefail
px10="$1"
install="$2"
has() { nm -C "$1" | grep -cE " T $2\(" >/dev/null; }
status=0
for name in "kit::Kit::Kit" RunTaskDialog; do
  has "$px10" "$name" || { echo "px10 lacks $name" >&2; status=1; }
done
has "$install" "kit::Kit::Kit" || { echo "install lacks the kit" >&2; status=1; }
if has "$install" RunTaskDialog; then
  echo "install holds RunTaskDialog" >&2
  status=1
fi
exit "$status"
