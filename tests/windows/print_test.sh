#!/bin/bash
# Printing from PX10.EXE under Wine, which hands Windows print jobs to CUPS: a
# print server of the test's own (configuration, spool and socket in a
# temporary folder, a default queue whose backend stores each job) gets the
# sheet as one job, with the text --printer writes, 80 columns inside 15 mm
# margins. In a Wine prefix that has never seen a printer "d" is error 24,
# and so is a --printer path that cannot be opened.
set -euo pipefail
exe="$1"
wine="$2" # Wine's own program
work="$(mktemp -d /tmp/px10-wine-print-XXXXXX)" # short: the socket path has a length limit
server=""
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; wait; rm -rf "$work"' EXIT
export WINEPREFIX="$work/prefix" WINEDEBUG=-all HOME="$work" # no lpoptions of the user's own
unset LPDEST PRINTER
run() { "$wine" "$exe" "$@" 2>/dev/null; }

to_graph='key Right\nkey Down\nkey Enter\ntype 1\nkey Tab\ntype 3\nkey PgDn\n'
printf "${to_graph}key d\nsnap error\n" >"$work/print.play"

# First, while there is no print server at all.
export CUPS_SERVER="$work/none.sock"
run --play "$work/print.play" --out "$work/none"
grep -q "Es ist der Fehler Nr. 24 " "$work/none/error.txt" || {
  echo "no printer, but no error 24:" >&2
  cat "$work/none/error.txt" >&2
  exit 1
}
echo "no printer: error 24"

# A printer port that cannot be opened: a drive Wine does not have.
run --play "$work/print.play" --out "$work/port" --printer 'Q:\none\sheet.bin'
grep -q "Es ist der Fehler Nr. 24 " "$work/port/error.txt" || {
  echo "--printer to a missing drive, but no error 24:" >&2
  cat "$work/port/error.txt" >&2
  exit 1
}
echo "a port that cannot be opened: error 24"

# The print server and its default queue.
spool="$work/cups"
mkdir -p "$spool"/{bin/backend,spool/temp,log,cache,state,jobs}
chmod 755 "$work" "$spool"
cat >"$spool/bin/backend/px10test" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct px10test "Unknown" "PX10 test printer"'
  exit 0
fi
folder="${DEVICE_URI#px10test:}"
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$folder/job-$1.part" || exit 1
mv "$folder/job-$1.part" "$folder/job-$1"
BACKEND
chmod 700 "$spool/bin/backend/px10test"
ln -s /usr/lib/cups/daemon "$spool/bin/daemon"
cat >"$spool/cupsd.conf" <<CONF
Listen $spool/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$spool/cups-files.conf" <<CONF
ServerRoot $spool
ServerBin $spool/bin
RequestRoot $spool/spool
TempDir $spool/spool/temp
CacheDir $spool/cache
StateDir $spool/state
AccessLog $spool/log/access_log
ErrorLog $spool/log/error_log
PageLog $spool/log/page_log
Printcap $spool/printcap
CONF
chmod 600 "$spool"/*.conf
/usr/sbin/cupsd -f -c "$spool/cupsd.conf" -s "$spool/cups-files.conf" >"$spool/log/out" 2>&1 &
server=$!
export CUPS_SERVER="$spool/cups.sock"
for _ in $(seq 600); do
  lpstat -r 2>/dev/null | grep -q "scheduler is running" && break
  sleep 0.1
done
/usr/sbin/lpadmin -p PX10Test -E -v "px10test:$spool/jobs"
/usr/sbin/lpadmin -d PX10Test

run --play "$work/print.play" --out "$work/queue"
grep -q "Weiter nach Tastendruck" "$work/queue/error.txt"
for _ in $(seq 600); do
  [ -n "$(ls "$spool/jobs")" ] && ! ls "$spool/jobs" | grep -q '\.part$' && break
  sleep 0.1
done
jobs=("$spool"/jobs/job-*)
[ "${#jobs[@]}" -eq 1 ] || {
  echo "not one job: ${jobs[*]}" >&2
  exit 1
}

# The text as --printer writes it, in the code page, without blank lines.
printf "${to_graph}key d\n" >"$work/file.play"
run --play "$work/file.play" --out "$work/file" --printer "$work/sheet.bin"
iconv -f CP850 -t UTF-8 "$work/sheet.bin" | tr -d '\r' | sed 's/ *$//' | grep -v '^$' \
  >"$work/expected"
awk -f "$(dirname "$0")/ps_text.awk" "${jobs[0]}" 2>"$work/layout" | sed 's/ *$//' >"$work/printed"
diff "$work/expected" "$work/printed"
echo "the sheet printed as one job with the text of the printer port"

# The driver draws at 300 dots an inch, its page moved by "X Y translate":
# the first column 15 mm from the paper's left edge, 80 columns inside 15 mm
# from its right edge.
read -r left pitch <"$work/layout"
shift_x="$(awk '$3 == "translate" { print $1; exit }' "${jobs[0]}")"
dots() { echo $((($1 * 300 * 10 + 127) / 254 / 10)); } # tenths of a millimetre
paper="$(sed -n 's/.*PageSize\[\([0-9]*\) .*/\1/p' "${jobs[0]}" | head -1)" # points
paper_dots=$((paper * 300 / 72))
from_edge=$((left + shift_x))
right_end=$((from_edge + 80 * pitch))
if [ "$from_edge" -ne "$(dots 150)" ] || [ "$right_end" -gt $((paper_dots - $(dots 150))) ]; then
  echo "columns from $from_edge to $right_end of $paper_dots dots, not inside 15 mm" >&2
  exit 1
fi
echo "80 columns of $pitch dots from $from_edge to $right_end of $paper_dots"
