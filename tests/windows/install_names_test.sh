#!/bin/bash
# INSTALL.EXE under Wine with what a German Windows PC gives it: umlauts in
# the target (and in PX10.EXE's --out), a network path, names Windows does
# not take, a source that is only INSTALL.EXE, a kill while it copies. Every
# fault is a German sentence with status 1, and nothing is left behind but
# what was installed. (The report on a console: console_test.sh.)
set -euo pipefail
dist="$1"
prefix="$2"
shift 2
runner=("$@") # the emulator: Wine with its prefix
drive_c="$prefix/drive_c"
work="$(mktemp -d)"
made=("$drive_c/schüler" "$drive_c/Jürgen Müller" "$drive_c/grün" "$drive_c/px3"
  "$drive_c/neu" "$drive_c/gross")
trap 'rm -rf "$work" "${made[@]}"' EXIT
rm -rf "${made[@]}"

fail() {
  echo "$1" >&2
  [ -f "$work/output" ] && cat "$work/output" >&2
  exit 1
}

# install TARGET [ARGS...]: installs from the distribution into TARGET; the
# report in $work/output, the status in $status.
install() {
  printf 'key Backspace 11\ntype %s\nkey Esc\nkey i\n' "$1" >"$work/install.play"
  status=0
  "${runner[@]}" "${installer:-$dist/INSTALL.EXE}" --play "$work/install.play" --out "$work" \
    "${@:2}" >"$work/raw" || status=$?
  tr -d '\r' <"$work/raw" >"$work/output"
}

expect_line() {
  grep -qxF -- "$1" "$work/output" || fail "no line '$1' after $2:"
}

# (Not below c:\users, which another test lists meanwhile.)
for target in 'c:\schüler\px10' 'c:\Jürgen Müller\px10'; do
  install "$target"
  [ "$status" -eq 0 ] || fail "status $status for $target:"
  folder="$drive_c/$(printf '%s' "${target#c:\\}" | tr '\\' '/')"
  for file in PX10.EXE INSTALL.EXE README.TXT; do
    cmp "$dist/$file" "$folder/$file"
  done
done
# No second folder under a garbled name (other tests make folders of their
# own in the prefix meanwhile, with ASCII names).
garbled="$(find "$drive_c" -mindepth 1 -maxdepth 1 -printf '%f\n' |
  LC_ALL=C grep '[^ -~]' | grep -vxF -e schüler -e 'Jürgen Müller' || true)"
[ -z "$garbled" ] || fail "folders with garbled names in c:\\: $garbled"
echo "installed into c:\\schüler\\px10 and c:\\Jürgen Müller\\px10"

printf 'snap titel\n' >"$work/titel.play"
for out in "$work/grün/neu" 'c:\grün'; do
  "${runner[@]}" "$dist/PX10.EXE" --play "$work/titel.play" --out "$out" >"$work/output" ||
    fail "PX10.EXE --out $out:"
done
for folder in "$work/grün/neu" "$drive_c/grün"; do
  [ -f "$folder/titel.txt" ] && [ -f "$folder/titel.png" ] || fail "no snapshot in $folder"
done
echo "PX10.EXE --out writes into folders with an umlaut"

# target#the fault's line (the path shown in brackets)
while IFS='#' read -r target line; do
  install "$target"
  [ "$status" -eq 1 ] || fail "status $status for $target:"
  expect_line "$line" "$target"
  ! grep -q "Fehler Nr\." "$work/output" || fail "a fault number for $target:"
done <<'EOF'
\\server\share\px#Das Verzeichnis \\server\share\px\ liegt im Netzwerk; verbinde die Freigabe bitte zuerst mit einem Laufwerksbuchstaben.
c:\st*r#Das Verzeichnis c:\st*r\ (C:\st*r) kann nicht angelegt werden: Der Name ist ungültig.
c:\st?r#Das Verzeichnis c:\st?r\ (C:\st?r) kann nicht angelegt werden: Der Name ist ungültig.
c:\a<b>|#Das Verzeichnis c:\a<b>|\ (C:\a<b>|) kann nicht angelegt werden: Der Name ist ungültig.
c:\con#Das Verzeichnis c:\con\ (C:\con) kann nicht angelegt werden: Der Name ist ungültig.
c:\a:b#Das Verzeichnis c:\a:b\ (C:\a:b) kann nicht angelegt werden: Der Name ist ungültig.
c:\neu\nul.txt#Das Verzeichnis c:\neu\nul.txt\ (C:\neu\nul.txt) kann nicht angelegt werden: Der Name ist ungültig.
EOF
[ ! -e "$drive_c/neu" ] || fail "the folder c:\\neu made for a fault was left"
echo "network paths and names Windows does not take are refused in German"

install 'c:\px3.  '
[ "$status" -eq 0 ] && [ -f "$drive_c/px3/PX10.EXE" ] || fail "c:\\px3. not installed into c:\\px3:"
echo "trailing dots and blanks go, as under Windows"

# What a double-click inside the zip leaves in a temporary folder.
mkdir "$work/zip"
cp "$dist/INSTALL.EXE" "$work/zip/"
installer="$work/zip/INSTALL.EXE" install 'c:\px-zip'
[ "$status" -eq 1 ] || fail "status $status for INSTALL.EXE alone:"
expect_line "Auf Laufwerk A: ($(printf 'Z:%s' "$work/zip" | tr '/' '\\')) fehlt das Programm PX10.EXE. Bitte entpacke zuerst die ganze ZIP-Datei und starte INSTALL.EXE aus dem entpackten Ordner." \
  "INSTALL.EXE alone"
echo "INSTALL.EXE alone asks for the zip to be unpacked first"

# Killed while a large file is copied (as the Task Manager ends a program), it
# leaves its temporaries; the next run removes them. (Ctrl+C reaches a
# window-subsystem program only through a console it has attached to, which
# Wine gives none here.)
mkdir "$work/big"
cp "$dist/PX10.EXE" "$work/big/"
truncate -s 200M "$work/big/gross.dat"
# Starts the copy of it and holds it still (SIGSTOP) while a temporary is
# being written, however loaded the machine is.
start_copy() {
  "${runner[@]}" "$dist/INSTALL.EXE" --play "$work/gross.play" --out "$work" \
    --drive "A=$work/big" >"$work/output" &
  pid=$!
  for _ in $(seq 6000); do
    if [ -n "$(find "$drive_c/gross" -name '.install-*' -size +0 2>/dev/null)" ]; then
      kill -STOP "$pid"
      [ -n "$(find "$drive_c/gross" -name '.install-*' -size -200M 2>/dev/null)" ] && return
      kill -CONT "$pid"
    fi
    sleep 0.005
  done
  fail "the copy was not caught at it"
}
printf 'key Backspace 11\ntype c:\\gross\nkey Esc\nkey i\n' >"$work/gross.play"
start_copy
kill -KILL "$pid"
{ wait "$pid"; } 2>/dev/null || true
compgen -G "$drive_c/gross/.install-*" >/dev/null || fail "no temporary after a kill"
install 'c:\gross' --drive "A=$work/big"
[ "$status" -eq 0 ] || fail "status $status after a kill:"
[ "$(LC_ALL=C ls -A "$drive_c/gross" | tr '\n' ' ')" = ".px10-install PX10.EXE gross.dat " ] ||
  fail "c:\\gross holds: $(ls -A "$drive_c/gross")"
echo "what a kill leaves, the next run removes"
