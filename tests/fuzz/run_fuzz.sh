#!/bin/bash
# A short fuzz run: new inputs go to a scratch folder, the corpus in the
# repository is only read. After a finding the folder with it is kept.
set -uo pipefail
target="$1"
corpus="$2"
seconds="$3"
work="$(mktemp -d)"
mkdir "$work/new"
cd "$work"
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  "$work/new" "$corpus"
status=$?
if [ "$status" -eq 0 ]; then
  rm -rf "$work"
else
  echo "the finding is kept in $work"
fi
exit "$status"
