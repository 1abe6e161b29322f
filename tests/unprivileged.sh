#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program as nobody, from a copy in a temporary folder, so that file
# permissions bind it; skipped (77) unless run as root with setpriv at hand.
set -euo pipefail
[ "$(id -u)" = 0 ] || { echo "SKIP: not root, the test ran with permissions binding already"; exit 77; }
command -v setpriv >/dev/null || { echo "SKIP: no setpriv"; exit 77; }
program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/"
chmod 755 "$work/$(basename "$program")"
chown 65534:65534 "$work"
cd "$work"
setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME="$work" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work" TMPDIR="$work" \
    "$work/$(basename "$program")" "$@"
