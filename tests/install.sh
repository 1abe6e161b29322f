#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed tree: programs in bin, their manual pages, the icon in the hicolor theme, the copyright file, and desktop entries
# (the menu's and the reminder agent's autostart one) that validate and start programs that are there,
# and the AppStream metadata.
set -euo pipefail
build=$1
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate is not installed"; exit 77; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }

programs=(kelvara2 kelvara2-setup kelvara2-fullscreen kelvara2-list kelvara2-events kelvara2-remind)
for program in "${programs[@]}"; do
    [ -x "$prefix/bin/$program" ] || fail "$program is not installed"
done
# No program names folders of its own to load libraries from: an empty entry would be the
# current folder, and the system's libraries need none.
if command -v readelf >/dev/null; then
    for program in "${programs[@]}"; do
        for binary in "$prefix/bin/$program" "$build/bin/$program"; do
            ! readelf -d "$binary" | grep -Eq '\((RUNPATH|RPATH)\)' \
                || fail "$binary has a run path: $(readelf -d "$binary" | grep -E 'RUNPATH|RPATH')"
        done
    done
    echo "run paths: none, installed or built"
elif [ -n "${CI:-}" ]; then
    fail "readelf is not installed"
fi
# Each program's manual page, compressed, which man renders without a warning and which names the program.
command -v man >/dev/null || { echo "SKIP: man is not installed"; exit 77; }
for program in "${programs[@]}"; do
    page=$prefix/share/man/man1/$program.1.gz
    [ -f "$page" ] || fail "no manual page for $program"
    MANWIDTH=80 man --warnings -l "$page" >"$prefix/page.txt" 2>"$prefix/page.err" \
        || fail "man cannot render $program.1: $(cat "$prefix/page.err")"
    [ -s "$prefix/page.err" ] && fail "$program.1: $(cat "$prefix/page.err")"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS; do
        grep -q "^$section" "$prefix/page.txt" || fail "$program.1 has no $section"
    done
    grep -q -e "--version" "$prefix/page.txt" || fail "$program.1 does not tell of --version"
    grep -q "^       $program " "$prefix/page.txt" || fail "$program.1 does not name $program"
done
rm -f "$prefix/page.txt" "$prefix/page.err"
echo "manual pages: ${#programs[@]}, rendered without warnings"
[ -f "$prefix/share/icons/hicolor/scalable/apps/kelvara2.svg" ] || fail "no icon"
copyright=$prefix/share/doc/kelvara2/copyright
[ -f "$copyright" ] || fail "no copyright file"
grep -q '^License: MIT$' "$copyright" || fail "the copyright file names no licence"
# Each line of the licence, after its title and holder, is in the copyright file.
tail -n +5 "$(dirname "$0")/../LICENSE" | sed 's/^$/./; s/^/ /' | diff - <(sed -n '/^License: MIT$/,$p' "$copyright" | tail -n +2) \
    || fail "the copyright file's licence text differs from LICENSE"

# Beside it the changelog, as Debian keeps it: gzip -9n, its latest entry this version's.
changelog=$prefix/share/doc/kelvara2/changelog.gz
[ -f "$changelog" ] || fail "no changelog"
gzip -t "$changelog" || fail "the changelog is not gzip data"
version=$("$prefix/bin/kelvara2" --version | cut -d' ' -f2)
[ "$(zcat "$changelog" | head -n 1)" = "kelvara2 ($version) unstable; urgency=medium" ] \
    || fail "the changelog's latest entry is not $version's: $(zcat "$changelog" | head -n 1)"
# No name or time in the gzip header (its flags and modification time, from the fourth byte).
[ "$(od -An -tx1 -j3 -N5 "$changelog" | tr -d ' ')" = 0000000000 ] \
    || fail "the changelog's gzip header carries a name or a time"
if command -v dpkg-parsechangelog >/dev/null; then
    zcat "$changelog" >"$prefix/changelog.txt"
    dpkg-parsechangelog -l "$prefix/changelog.txt" -S Version | grep -qx "$version" \
        || fail "dpkg-parsechangelog cannot read the changelog"
    rm "$prefix/changelog.txt"
fi

entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} = 3 ] || fail "expected three desktop entries, found ${#entries[@]}"
autostart=("$prefix"/etc/xdg/autostart/*.desktop)
[ "${autostart[*]}" = "$prefix/etc/xdg/autostart/kelvara2-remind.desktop" ] \
    || fail "expected the reminder agent's autostart entry alone, found ${autostart[*]}"
for entry in "${entries[@]}" "${autostart[@]}"; do
    desktop-file-validate "$entry" || fail "$(basename "$entry") does not validate"
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    # By its full path, so that it starts whether or not this bin/ is on the session's PATH.
    [ "$exec" = "$prefix/bin/$(basename "$exec")" ] || fail "$(basename "$entry") starts $exec, not a program of $prefix/bin"
    [ -x "$exec" ] || fail "$(basename "$entry") starts $exec, which is not installed"
    grep -q '^Icon=kelvara2$' "$entry" || fail "$(basename "$entry") names another icon"
    grep -q -E '^(X-GNOME|X-KDE|X-XFCE|OnlyShowIn|NotShowIn)' "$entry" \
        && fail "$(basename "$entry") has keys for one desktop only"
    echo "$(basename "$entry"): valid, starts $exec"
done
# The window class each face's windows have (tests/e2e/launchers.sh), so that a task bar
# groups them under their own entry.
for entry in "${entries[@]}"; do
    grep -q "^StartupWMClass=$(basename "$entry" .desktop)\$" "$entry" \
        || fail "$(basename "$entry") names another window class: $(grep StartupWMClass "$entry")"
done
for entry in "$prefix/share/applications/kelvara2.desktop" "${autostart[@]}"; do
    grep -q '^NoDisplay=true$' "$entry" || fail "$(basename "$entry") would show in the applications menu"
done
# The AppStream metadata: valid, and launching an entry that is installed.
command -v appstreamcli >/dev/null || { echo "SKIP: appstreamcli is not installed"; exit 77; }
metainfo=$prefix/share/metainfo/org.torvikapps.Kelvara2.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metainfo file"
appstreamcli validate --no-net "$metainfo" >"$prefix/validate.txt" 2>&1 \
    || fail "the metainfo file does not validate: $(cat "$prefix/validate.txt")"
rm -f "$prefix/validate.txt"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ -n "$launchable" ] && [ -f "$prefix/share/applications/$launchable" ] \
    || fail "the metainfo file launches '$launchable', which is not installed"
echo "metainfo: valid, launches $launchable"
# A staged install (DESTDIR, as a package build does) names the final place, not the stage.
stage=$(mktemp -d)
trap 'rm -rf "$prefix" "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /opt/kelvara >/dev/null
grep -q '^Exec=/opt/kelvara/bin/kelvara2-setup$' "$stage/opt/kelvara/share/applications/kelvara2-setup.desktop" \
    || fail "staged entry: $(grep '^Exec=' "$stage/opt/kelvara/share/applications/kelvara2-setup.desktop" 2>&1)"
grep -q '^Exec=/opt/kelvara/bin/kelvara2-remind$' "$stage/opt/kelvara/etc/xdg/autostart/kelvara2-remind.desktop" \
    || fail "staged autostart entry is not in /opt/kelvara/etc/xdg/autostart"
# Under /usr, as the Debian package installs, the autostart folder is the system's /etc/xdg.
usr_stage=$(mktemp -d)
trap 'rm -rf "$prefix" "$stage" "$usr_stage"' EXIT
DESTDIR=$usr_stage cmake --install "$build" --prefix /usr >/dev/null
grep -q '^Exec=/usr/bin/kelvara2-remind$' "$usr_stage/etc/xdg/autostart/kelvara2-remind.desktop" \
    || fail "an install under /usr puts no autostart entry in /etc/xdg/autostart"
echo "installed tree: ok"
