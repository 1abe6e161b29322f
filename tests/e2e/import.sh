#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Import in the setup window with the keyboard alone, on openbox: Alt+I opens the file
# chooser (Qt's own, and GTK's where Qt's GTK theme is installed), the file's path is typed,
# the import dialog lists the address book's birthdays, Down and Space leave one out, Alt+I
# imports; the list and the settings file then hold the others after the stored event.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
list=$2

contacts="$e2e_work/friends.vcf"
printf '%s\r\n' BEGIN:VCARD VERSION:3.0 'FN:Ada Lovelace' BDAY:1815-12-10 END:VCARD \
    BEGIN:VCARD VERSION:4.0 'FN:Grace Hopper' BDAY:19061209 END:VCARD \
    BEGIN:VCARD VERSION:4.0 'FN:Alan Turing' BDAY:--0623 END:VCARD >"$contacts"

start_desktop 1280x1024

# import_with CHOOSER: the whole import, with Qt's file chooser ("qt") or GTK's ("gtk3").
import_with() {
    store_one_event
    if [ "$1" = gtk3 ]; then
        export QT_QPA_PLATFORMTHEME=gtk3
    else
        unset QT_QPA_PLATFORMTHEME
    fi
    start_setup
    xdotool key alt+i
    wait_for_window "Import from a Calendar or an Address Book" 20
    # GTK's chooser takes a typed path in its location box, which a "/" opens. A chooser still
    # setting itself up loses what is typed, so the path is typed again, over what the box
    # holds, until the import dialog comes.
    local try
    for try in 1 2 3; do
        sleep 0.5
        [ "$try" = 1 ] || xdotool key ctrl+a
        xdotool type --delay 20 "$contacts"
        sleep 0.3
        [ "$try" != 1 ] || screenshot "import-$1-chooser"
        xdotool key Return
        wait_until 10 window_focused "^Import Events$" && break
    done
    wait_for_window "^Import Events$" 1
    screenshot "import-$1-dialog"
    xdotool key --delay 150 Down space alt+i
    wait_for_window "^Kelvara 2$" 10
    end_setup

    local names
    # Imported as Add stores an event, in the unit chosen last: none yet.
    names=$(LC_ALL=en_GB.UTF-8 "$list" --json | jq -r '.[] | .name + " " + .unit_code + " " + .date_text')
    echo "$1: stored $(tr '\n' ';' <<<"$names")"
    [ "$names" = "Launch s 01/01/2040
Ada Lovelace's birthday  10/12/1815
Alan Turing's birthday  23/06/$(date +%Y)" ] || fail "$1: the import stored: $names"
}

import_with qt
if [ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so ] \
    || ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1; then
    import_with gtk3
elif [ -n "${CI:-}" ]; then
    fail "Qt's GTK theme is not installed"
fi
echo "import: ok"
