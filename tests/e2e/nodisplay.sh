#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without any display the program says so in one line and fails plainly (no abort);
# --help and --version answer with or without one.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
new_store

for arguments in "" "/s" "/C"; do
    status=0
    # shellcheck disable=SC2086
    "$kelvara2" $arguments >"$e2e_work/out" 2>"$e2e_work/err" || status=$?
    [ "$status" = 1 ] || fail "'$arguments' without a display: status $status: $(cat "$e2e_work/err")"
    [ "$(wc -l <"$e2e_work/err")" = 1 ] || fail "expected one line on stderr: $(cat "$e2e_work/err")"
    grep -q DISPLAY "$e2e_work/err" && grep -q WAYLAND_DISPLAY "$e2e_work/err" \
        || fail "the message names neither display: $(cat "$e2e_work/err")"
done
echo "no display: $(cat "$e2e_work/err")"

# An X server named but not there: a plain failure too.
status=0
DISPLAY=:9999 "$kelvara2" >"$e2e_work/out" 2>"$e2e_work/err" || status=$?
[ "$status" = 1 ] || fail "unreachable display: status $status: $(cat "$e2e_work/err")"
echo "unreachable display: $(tail -n 1 "$e2e_work/err")"

check_information() {
    local status=0
    "$kelvara2" "$1" >"$e2e_work/out" 2>"$e2e_work/err" || status=$?
    [ "$status" = 0 ] || fail "$1: status $status: $(cat "$e2e_work/err")"
    [ -s "$e2e_work/err" ] && fail "$1 wrote to stderr: $(cat "$e2e_work/err")"
    grep -q "$2" "$e2e_work/out" || fail "$1 printed: $(cat "$e2e_work/out")"
}
check_information --help "$XDG_CONFIG_HOME/TorvikApps.conf"
check_information --version '^kelvara2 [0-9]'
start_xvfb 640x480
check_information --help 'kelvara2 /s'
check_information --version '^kelvara2 [0-9]'
echo "no-display end-to-end: ok"
