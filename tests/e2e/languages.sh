#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The programs in the user's language: the setup window and a message box under LANGUAGE=de
# read back through the accessibility tree in German, Qt's own buttons included; and
# kelvara2-list in French with British dates, as LC_TIME asks.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
list=$2
in_accessibility_session "$@"
start_desktop 1280x1024
tomorrow=$(date -d tomorrow +%d/%m/%Y)

new_store
printf '[Kelvara%%20v2]\nNumber=1\nE1=Zahnarzt\nDate1=%s 09:30\nCDT1=d\nShowFor=7\n' "$tomorrow" >"$store"
LANGUAGE=de LANG=de_DE.UTF-8 spawn "$kelvara2" /s
wait_for_window "^Kelvara 2$" 10
tree=$(accessible_tree "Ihre Ereignisse")
echo "$tree"
expect_accessible "$tree" list "Ihre Ereignisse"
expect_accessible "$tree" slider "Anzeigedauer"
for name in Hinzufügen Entfernen Bearbeiten Fertig "Importieren …" Über; do
    expect_accessible "$tree" "push button" "$name"
done
expect_accessible "$tree" label "7 Sekunden."
expect_accessible "$tree" "list item" "Zahnarzt @ $tomorrow 09:30 \(d \)"

# Remove asks first, in German, with Qt's buttons in German too.
xdotool key --delay 100 Home space alt+e
wait_for_window "^Eintrag entfernen$" 10
tree=$(accessible_tree "Ja")
echo "$tree"
expect_accessible "$tree" "push button" "Ja"
expect_accessible "$tree" "push button" "Nein"
expect_accessible "$tree" label "Mit „Ja“ wird dieser Eintrag aus der Ereignisliste entfernt\."
xdotool key alt+n
wait_for_window "^Kelvara 2$" 10
grep -q '^Number=1$' "$store" || fail "the event was removed after No: $(cat "$store")"
end_process "$pid"

# kelvara2-list: French words, dates read and written the British way.
printf '[Kelvara%%20v2]\nNumber=2\nE1=Dentiste\nDate1=3 January 2099 09:30\nCDT1=d\nE2=Examen\nDate2=02/01/2000\nCDT2=d\n' >"$store"
french() { env -u LC_ALL LANG=fr_FR.UTF-8 LC_TIME=en_GB.UTF-8 "$list" "$@"; }
lines=$(french) || fail "kelvara2-list failed under fr_FR"
echo "$lines"
printf '%s\n' "$lines" | sed -n 1p | grep -E >/dev/null '^Dentiste dans [0-9][^a-z]* jours\.$' \
    || fail "the first line is not French: $lines"
printf '%s\n' "$lines" | sed -n 2p | grep -E >/dev/null '^Examen a eu lieu il y a [0-9][^a-z]* jours\.$' \
    || fail "the second line is not French: $lines"
json=$(french --json)
[ "$(printf '%s' "$json" | jq -r '.[1].occurrence' | cut -c1-10)" = 2000-01-02 ] \
    || fail "02/01/2000 was not read day first: $json"
[ "$(printf '%s' "$json" | jq -r '.[0].unit')" = days ] || fail "the JSON's codes changed: $json"
french --help | grep >/dev/null '^Usage\|^Utilisation' || fail "no usage text"
