#!/bin/bash
# The Windows distribution: two programs that import nothing but Windows's own
# DLLs (no runtime DLL to ship beside them), a guide for Windows that Notepad
# shows with its umlauts (UTF-8 with a byte-order mark, CR LF line ends), and
# a zip of exactly these files under 2 MB.
set -euo pipefail
dist="$1"
zip="$2"
objdump="$3"
system_dlls=" GDI32.dll KERNEL32.dll msvcrt.dll ole32.dll SHELL32.dll USER32.dll WINMM.dll WINSPOOL.DRV "
for program in PX10.EXE INSTALL.EXE; do
  while read -r dll; do
    if [[ "$system_dlls" != *" $dll "* ]]; then
      echo "$program imports $dll, which Windows does not have" >&2
      exit 1
    fi
  done < <("$objdump" -p "$dist/$program" | awk '/DLL Name:/ { print $3 }')
done
echo "both programs import only: $system_dlls"

guide="$dist/README.TXT"
if grep -q -v $'\r$' "$guide"; then
  echo "README.TXT has lines without CR LF" >&2
  exit 1
fi
[ "$(head -c 3 "$guide" | od -An -tx1 | tr -d ' ')" = efbbbf ] || {
  echo "README.TXT does not begin with UTF-8's byte-order mark" >&2
  exit 1
}
iconv -f UTF-8 -t UTF-16 "$guide" >/dev/null
grep -q "Schülerinnen" "$guide"
# What a Windows user does first, and nothing of Linux's.
[ "$(awk '/^-+\r$/ { print previous; exit } { previous = $0 }' "$guide")" = $'Installieren\r' ] &&
  grep -q "px10.msi" "$guide" || {
  echo "README.TXT does not begin with installing on Windows" >&2
  exit 1
}
for linux in ./install ./px10 Terminal CUPS iconv "~/" /dev/ px10-window.so /usr/; do
  if grep -q -F -- "$linux" "$guide"; then
    echo "README.TXT speaks of Linux: $(grep -F -- "$linux" "$guide")" >&2
    exit 1
  fi
done
echo "README.TXT: UTF-8 with a byte-order mark, CR LF, Windows only"

listed="$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')"
[ "$listed" = "INSTALL.EXE PX10.EXE README.TXT " ] || {
  echo "the zip holds: $listed" >&2
  exit 1
}
size="$(stat -c %s "$zip")"
[ "$size" -lt $((2 * 1024 * 1024)) ] || {
  echo "the zip is $size bytes, not under 2 MB" >&2
  exit 1
}
echo "the zip holds the distribution in $size bytes"
