#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under valgrind's memcheck, plays a short session and
# quits; fails on any memory error or definitely-lost block that the
# suppressions (libraries under Qt) do not account for.
#   memcheck.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
export SESSION_SLOW=8
status=0
"$here/../../scripts/private-display" "$here/session.sh" valgrind -v --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite --error-exitcode=97 \
    --suppressions="$here/../support/valgrind.supp" --num-callers=40 --log-file="$log" \
    "$program" || status=$?
if [ "$status" != 0 ]; then
    grep -v '^--' "$log"
    echo "memcheck: the session ended with status $status"
    exit 1
fi
grep -o 'used_suppression: .*' "$log" | sed 's/^/memcheck: /' || true
echo "memcheck: no memory error, no definitely-lost block"
