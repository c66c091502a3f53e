#!/bin/sh
# Runs inside a fresh Debian system with the package in /tmp/px10.deb: installs
# it with apt, checks what a user gets on the search path and in man, then
# removes it and checks that nothing of it is left.
set -eu
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
export DEBIAN_FRONTEND=noninteractive
# Everything but what the package tools and the checks themselves write.
files() {
  find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
    -o -path /var/cache -o -path /var/log -o -path /var/lib/apt -o -path /var/lib/dpkg \) \
    -prune -o -print | sort
}
files >/tmp/before

apt-get install -y -q /tmp/px10.deb >/tmp/apt-install.log 2>&1 ||
  { cat /tmp/apt-install.log; exit 1; }

[ "$(command -v px10)" = /usr/bin/px10 ] || fail "px10 is not on the search path"
version="$(px10 --version)" || fail "px10 --version failed"
[ "$version" = "px10 1.0.0" ] || fail "px10 --version says '$version'"
# The installer must not shadow coreutils' install.
[ "$(command -v install)" = /usr/bin/install ] || fail "install is $(command -v install)"
/usr/lib/px10/install --version >/dev/null || fail "the installer does not run"

# The installed libraries are enough for a whole headless session.
printf 'key Enter\nkey s\ntype 1\nkey Tab\ntype -4\nkey PgDn\nsnap graph\n' >/tmp/graph.play
(cd /tmp && px10 --play graph.play --out shots) || fail "px10 --play failed"
grep -q 'Scheitelpunkt' /tmp/shots/graph.txt 2>/dev/null || fail "no graph screen"

# The page as shown, its justified blanks squeezed.
page() {
  MANWIDTH=80 man -P cat "$@" 2>/dev/null | tr -s ' '
}
page px10 | grep -q 'teaching program on quadratic functions' || fail "man px10 shows no page"
page -L de px10 | grep -q 'Lernprogramm zu quadratischen Funktionen' ||
  fail "man -L de px10 shows no German page"
page px10-install | grep -q '/usr/lib/px10/install' || fail "man px10-install shows no page"
page -L de px10-install | grep -q 'startet es mit seinem' ||
  fail "man -L de px10-install shows no German page"

dpkg-query -L px10 >/tmp/package-files
apt-get remove -y -q px10 >/tmp/apt-remove.log 2>&1 || { cat /tmp/apt-remove.log; exit 1; }
status="$(dpkg-query -W -f='${db:Status-Status}' px10 2>/dev/null || echo not-installed)"
[ "$status" = not-installed ] || fail "px10 is '$status' after apt-get remove"
while read -r path; do
  [ -d "$path" ] && [ ! -L "$path" ] && continue
  [ -e "$path" ] || [ -L "$path" ] && fail "left behind: $path"
done </tmp/package-files
# Its dependencies go too, and the system is as it was.
apt-get autoremove --purge -y -q >/tmp/apt-autoremove.log 2>&1 ||
  { cat /tmp/apt-autoremove.log; exit 1; }
files >/tmp/after
diff /tmp/before /tmp/after >/tmp/left || { fail "files differ after removal:"; head -n 40 /tmp/left; }

[ "$failures" -eq 0 ]
