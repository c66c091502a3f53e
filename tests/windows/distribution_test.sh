#!/bin/bash
# The Windows distribution: two programs that import nothing but Windows's own
# DLLs (no runtime DLL to ship beside them), a guide with CR LF line ends, and
# a zip of exactly these files under 2 MB.
set -euo pipefail
dist="$1"
zip="$2"
objdump="$3"
system_dlls=" GDI32.dll KERNEL32.dll msvcrt.dll SHELL32.dll USER32.dll WINMM.dll WINSPOOL.DRV "
for program in PX10.EXE INSTALL.EXE; do
  while read -r dll; do
    if [[ "$system_dlls" != *" $dll "* ]]; then
      echo "$program imports $dll, which Windows does not have" >&2
      exit 1
    fi
  done < <("$objdump" -p "$dist/$program" | awk '/DLL Name:/ { print $3 }')
done
echo "both programs import only: $system_dlls"

if grep -q -v $'\r$' "$dist/README.TXT"; then
  echo "README.TXT has lines without CR LF" >&2
  exit 1
fi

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
