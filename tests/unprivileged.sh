#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program as nobody, from a copy in a temporary folder, so that file
# permissions bind it; skipped (77) unless run as root with setpriv at hand.
#
#   unprivileged.sh [--companion VARIABLE=PROGRAM]... TEST [ARGUMENT]...
#
# Each companion, a program the test starts, is copied beside the test and named to it in
# VARIABLE: the build tree may lie in a folder that nobody cannot enter (a home of mode
# 0700, say).
set -euo pipefail
[ "$(id -u)" = 0 ] || { echo "SKIP: not root, the test ran with permissions binding already"; exit 77; }
command -v setpriv >/dev/null || { echo "SKIP: no setpriv"; exit 77; }
companions=()
while [ "${1:-}" = --companion ]; do
    companions+=("$2")
    shift 2
done
program=$1
shift
# In /tmp whatever TMPDIR says: the caller's own temporary folder may be closed to nobody.
work=$(mktemp -d /tmp/kelvara-unprivileged.XXXXXX)
trap 'rm -rf "$work"' EXIT
copies=("$program")
variables=()
for companion in "${companions[@]}"; do
    copies+=("${companion#*=}")
    variables+=("${companion%%=*}=$work/$(basename "${companion#*=}")")
done
for copy in "${copies[@]}"; do
    cp "$copy" "$work/"
    chmod 755 "$work/$(basename "$copy")"
done
chown 65534:65534 "$work"
cd "$work"
setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME="$work" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work" TMPDIR="$work" \
    "${variables[@]}" "$work/$(basename "$program")" "$@"
