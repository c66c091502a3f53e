#!/bin/bash
# Checks the Debian package DEB as Debian's tools and a desktop see it: lintian,
# hardening, AppStream and the menu entry, its contents against the build
# folder BUILD's distribution, then installs it into a fresh Debian 12 made
# here (fresh_system.sh). Downloaded packages are kept in CACHE for the next run.
# Usage: run.sh DEB BUILD CACHE
set -euo pipefail
deb="$(realpath "$1")"
build="$(realpath "$2")"
cache="$(realpath -m "$3")"
here="$(cd "$(dirname "$0")" && pwd)"
sources="$here/../../src/install/distribution"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

lintian --fail-on error,warning "$deb" || fail "lintian finds errors or warnings"

dpkg-deb -x "$deb" "$work/root"
root="$work/root/usr"
# Debian 12's build flags bring no control-flow protection.
for program in px10 install; do
  hardening-check --nocfprotection "$root/lib/px10/$program" >/dev/null ||
    { hardening-check "$root/lib/px10/$program"; fail "$program is not hardened"; }
done
# The window module calls no function that fortify could check.
hardening-check --nocfprotection --nofortify "$root/lib/px10/px10-window.so" >/dev/null ||
  fail "the window module is not hardened"

metainfo="$(echo "$root"/share/metainfo/*.metainfo.xml)"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "the AppStream metainfo is not valid"; }
entry="$root/share/applications/px10.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -q '<launchable type="desktop-id">px10.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not name the desktop entry"
for element in '<name>' '<name xml:lang="de">' '<summary>' '<summary xml:lang="de">' \
  '<content_rating type="oars-1.1"'; do
  grep -qF "$element" "$metainfo" || fail "the metainfo has no $element"
done
grep -qx 'Categories=Education;Math;' "$entry" || fail "the desktop entry is not under Education;Math"
grep -qx 'Exec=px10' "$entry" || fail "the desktop entry does not start px10"
for key in Name Comment Keywords; do
  grep -q "^$key=" "$entry" && grep -q "^$key\[de\]=" "$entry" ||
    fail "the desktop entry lacks an English or German $key"
done
for keyword in Parabel 'quadratische Funktion' Mathematik; do
  grep -q "^Keywords\[de\]=.*$keyword;" "$entry" || fail "no keyword $keyword"
done
icon="$(sed -n 's/^Icon=//p' "$entry")"
[ -s "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon '$icon' in hicolor"

# The manual pages name every option of the programs' help and, for px10,
# every play-script command and key name the player knows.
platform="$here/../../src/platform"
px10Words="$("$root/lib/px10/px10" --help | grep -o -- '--[a-z-]*' | sort -u)
$(grep -o 'command == "[a-z]*"' "$platform/headless/play_script.cpp" | cut -d'"' -f2 | sort -u)
$(grep -o '{"[A-Za-z]*", key::' "$platform/keys.cpp" | cut -d'"' -f2)"
installWords="$("$root/lib/px10/install" --help | grep -o -- '--[a-z-]*' | sort -u)"
[ "$(wc -w <<<"$px10Words")" -gt 20 ] || fail "too few words from px10's help and player: $px10Words"
for language in "" de/; do
  for page in px10 px10-install; do
    text="$(MANWIDTH=1000 man -l -P cat "$root/share/man/${language}man1/$page.1.gz" 2>/dev/null)"
    words="$px10Words"
    [ "$page" = px10 ] || words="$installWords"
    for word in $words; do
      grep -qwF -- "$word" <<<"$text" || fail "the manual page ${language}$page lacks $word"
    done
  done
done

# The screenshot the metainfo names is the packaged program's own snapshot.
shot="$(sed -n 's/^snap //p' "$sources/screenshot.play")"
grep -q "<image type=\"source\" width=\"640\" height=\"480\">https://.*/$shot.png</image>" \
  "$metainfo" || fail "the metainfo does not name the snapshot $shot.png"
"$root/bin/px10" --play "$sources/screenshot.play" --out "$work/shots" || fail "no screenshot"
file "$work/shots/$shot.png" | grep -q 'PNG image data, 640 x 480' ||
  fail "the screenshot is no 640x480 picture"

# The installed folder holds the distribution; the installer copies it.
expected="$(cd "$build/dist" && ls)"
actual="$(cd "$root/lib/px10" && ls)"
[ "$actual" = "$expected" ] || fail "lib/px10 holds '$actual', the distribution '$expected'"
[ "$(readlink "$root/bin/px10")" = "../lib/px10/px10" ] || fail "bin/px10 is no link to lib/px10/px10"
[ -e "$root/bin/install" ] && fail "the installer is on the search path"
# Debian compresses a guide of more than 4 kB.
guide="$root/share/doc/px10/README.txt"
{ [ -e "$guide.gz" ] && zcat "$guide.gz" || cat "$guide"; } 2>/dev/null |
  cmp -s - "$root/lib/px10/README.txt" || fail "no guide in share/doc/px10"
mkdir -p "$work/home"
printf 'key Esc\nkey i\n' >"$work/install.play"
HOME="$work/home" "$root/lib/px10/install" --play "$work/install.play" --out "$work/shots" \
  >/dev/null || fail "the packaged installer failed"
[ "$(cd "$work/home/parabolx" 2>/dev/null && ls)" = "$expected" ] ||
  fail "the packaged installer did not copy the distribution"

# Derived from the programs: each library with the version it needs at least.
depends="$(dpkg-deb -f "$deb" Depends)"
IFS=',' read -ra items <<<"$depends"
for library in libc6 libstdc++6 libsdl2-2.0-0 libpng16-16 libcups2; do
  found=0
  for item in "${items[@]}"; do
    [[ "${item# }" == "$library (>= "*")" ]] && found=1
  done
  [ "$found" -eq 1 ] || fail "Depends lacks $library: $depends"
done
dpkg-deb -f "$deb" Built-Using | grep -q '^console-data (= ' ||
  fail "Built-Using does not name the embedded font's package"

# A fresh Debian 12 from the machine's apt sources.
mirrors=()
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$list" ] && mirrors+=("$list")
done
mkdir -p "$cache"
# The packages of the first stage stay in apt's cache (essential/unlink) to be
# kept; nothing here needs dpkg's syncs, which cost minutes on a busy disk.
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo mmdebstrap --quiet --variant=apt --include=man-db --skip=essential/unlink --dpkgopt=force-unsafe-io \
  --setup-hook='mkdir -p "$1/var/cache/apt/archives"' \
  --setup-hook="sync-in '$cache' /var/cache/apt/archives" \
  --customize-hook="copy-in '$deb' /tmp" \
  --customize-hook="mv \"\$1/tmp/$(basename "$deb")\" \"\$1/tmp/px10.deb\"" \
  --customize-hook="copy-in '$here/fresh_system.sh' /tmp" \
  --customize-hook='chroot "$1" sh /tmp/fresh_system.sh' \
  --customize-hook="sync-out /var/cache/apt/archives '$cache'" \
  bookworm /dev/null "${mirrors[@]}" >"$work/fresh.log" 2>&1 ||
  { tail -n 60 "$work/fresh.log"; fail "the package does not install, run and go in a fresh Debian 12"; }

[ "$failures" -eq 0 ]
