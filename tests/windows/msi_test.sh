#!/bin/bash
# px10.msi as a school's deployment runs it, under Wine: "msiexec /i /qn"
# installs PX10.EXE, INSTALL.EXE and the guide into "Program Files\PX10" for
# the whole machine, with a Start-menu entry and an entry in the installed
# programs, both with the icon; the installed PX10.EXE plays; "msiexec /x
# /qn" takes all of it away again.
set -euo pipefail
msi="$1"
dist="$2"
icon="$3"
corpus="$4"
package_info="$5"
prefix="$6"
shift 6
runner=("$@") # the emulator: Wine with its prefix
# Wine would copy the Start menu into the desktop's menus of the user running the test.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
product="{A6CEF904-8122-4236-BF88-6203E68565FC}"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
folder="$prefix/drive_c/Program Files/PX10"
menus=("$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
  "$prefix"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs)
work="$(mktemp -d)"
windows_msi="$("${runner[@]}" winepath -w "$msi" | tr -d '\r')"
msiexec() {
  "${runner[@]}" msiexec "$@" "$windows_msi" /qn
}
msiexec /x || true # what an interrupted run left
trap 'msiexec /x || true; rm -rf "$work"' EXIT
fail() {
  echo "$*" >&2
  exit 1
}
# value NAME FILE: the value of a "name: value" line.
value() {
  sed -n "s/^$1: //p" "$2" | tr -d '\r'
}

# Every file where Windows Installer puts what it installs and keeps.
installer_places() {
  (cd "$prefix/drive_c" && find "Program Files" ProgramData users/*/AppData/Roaming/Microsoft \
    windows/Installer | sort)
}
installer_places >"$work/before"

msiexec /i || fail "msiexec /i ended with status $?"
[ "$(ls "$folder" | tr '\n' ' ')" = "INSTALL.EXE PX10.EXE README.TXT " ] ||
  fail "Program Files\\PX10 holds: $(ls "$folder")"
for file in PX10.EXE INSTALL.EXE README.TXT; do
  cmp "$dist/$file" "$folder/$file"
done
echo "installed into Program Files\\PX10"

# Wine puts a machine's Start-menu entries where the user's are.
shortcuts=()
for menu in "${menus[@]}"; do
  [ -e "$menu/Parabolix 1.0.lnk" ] && shortcuts+=("$menu/Parabolix 1.0.lnk")
done
[ ${#shortcuts[@]} -eq 1 ] || fail "${#shortcuts[@]} Start-menu entries \"Parabolix 1.0\""
"${runner[@]}" "$package_info" shortcut "$("${runner[@]}" winepath -w "${shortcuts[0]}" |
  tr -d '\r')" >"$work/shortcut"
[ "$(value target "$work/shortcut")" = 'C:\Program Files\PX10\PX10.EXE' ] &&
  [ "$(value folder "$work/shortcut")" = 'C:\Program Files\PX10\' ] ||
  fail "the Start-menu entry: $(cat "$work/shortcut")"
shortcut_icon="$(value icon "$work/shortcut")"
cmp "$icon" "$("${runner[@]}" winepath -u "$shortcut_icon" | tr -d '\r')"
echo "the Start menu has \"Parabolix 1.0\" with the icon ($shortcut_icon)"

"${runner[@]}" "$package_info" product "$product" >"$work/product" ||
  fail "not an installed product: $(cat "$work/product")"
[ "$(value name "$work/product")" = "Parabolix 1.0" ] &&
  [ "$(value version "$work/product")" = "1.0.0" ] &&
  [ "$(value "installed for" "$work/product")" = "the machine" ] ||
  fail "the installed product: $(cat "$work/product")"
cmp "$icon" "$("${runner[@]}" winepath -u "$(value icon "$work/product")" | tr -d '\r')"
"${runner[@]}" reg query "$uninstall_key" | tr -d '\r' >"$work/uninstall"
for line in "DisplayName    REG_SZ    Parabolix 1.0" "DisplayVersion    REG_SZ    1.0.0" \
  "Publisher    REG_SZ    PX10 maintainers" \
  "UninstallString    REG_EXPAND_SZ    MsiExec.exe /X$product"; do
  grep -q -F "    $line" "$work/uninstall" || fail "no \"$line\" in: $(cat "$work/uninstall")"
done
echo "the installed programs list Parabolix 1.0, version 1.0.0, with the icon"

# The installed program, started by its Windows path, plays like the build's.
"${runner[@]}" 'C:\Program Files\PX10\PX10.EXE' --play "$corpus/menu/help.play" \
  --out "$work/help" --printer "$work/help/printer.bin" >/dev/null
for snap in "$corpus"/menu/help/*.txt; do
  cmp "$snap" "$work/help/$(basename "$snap")"
done
echo "the installed PX10.EXE starts and plays"

msiexec /x || fail "msiexec /x ended with status $?"
[ ! -e "$folder" ] || fail "left in Program Files\\PX10: $(ls -A "$folder")"
for menu in "${menus[@]}"; do
  [ ! -e "$menu/Parabolix 1.0.lnk" ] || fail "the Start-menu entry is left in $menu"
done
[ ! -e "$prefix/drive_c/windows/Installer/$product" ] || fail "the icon is left in the installer's cache"
! "${runner[@]}" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is left"
! "${runner[@]}" "$package_info" product "$product" >"$work/product" ||
  fail "still installed: $(cat "$work/product")"
installer_places >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "msiexec /x left these"
echo "removed: no file, Start-menu entry, cached icon or uninstall entry left"
