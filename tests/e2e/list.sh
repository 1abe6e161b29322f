#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A settings file that is a FIFO (or a lock that can never be taken) holds up neither
# kelvara2-list, as a shell start-up file may run it, nor the popup: each reads an empty
# store, says why on standard error, and ends within its time limit.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
list=$2

new_store
mkfifo "$store"
mkdir "$store.lock"

status=0
patient_timeout 10 "$list" >"$e2e_work/out" 2>"$e2e_work/err" || status=$?
[ "$status" != 124 ] || fail "kelvara2-list hung on a FIFO settings file"
[ "$status" = 0 ] || fail "kelvara2-list ended with status $status: $(cat "$e2e_work/err")"
[ ! -s "$e2e_work/out" ] || fail "kelvara2-list printed events: $(cat "$e2e_work/out")"
grep -q 'TorvikApps.conf: is a FIFO' "$e2e_work/err" || fail "no reason given: $(cat "$e2e_work/err")"

status=0
patient_timeout 10 "$list" --json >"$e2e_work/out" 2>/dev/null || status=$?
[ "$status" = 0 ] || fail "kelvara2-list --json ended with status $status"
[ "$(jq length "$e2e_work/out")" = 0 ] || fail "not an empty JSON array: $(cat "$e2e_work/out")"

# The popup under a real X server: no events, so it ends at once, without a window.
start_xvfb 1024x768
status=0
patient_timeout 20 "$kelvara2" 2>"$e2e_work/err" || status=$?
[ "$status" != 124 ] || fail "the popup hung on a FIFO settings file"
[ "$status" = 0 ] || fail "the popup ended with status $status"
grep -q 'TorvikApps.conf: is a FIFO' "$e2e_work/err" || fail "the popup gave no reason"

[ -p "$store" ] || fail "the FIFO was replaced"
echo "list end-to-end: ok"
