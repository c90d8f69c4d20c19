#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a short session in the real program on a private X server, with the
# mouse and the keyboard as a child would: a new series, a few cells, the
# paint pot, a wrong answer and its message box, then "Quitter".
#   scripts/private-display session.sh [COMMAND...] PROGRAM
# COMMAND wraps the program (strace, valgrind, ...). Exits with the
# program's status; 124 when a step never came.
set -euo pipefail
slow=${SESSION_SLOW:-1}     # patience multiplier for slow wrappers

program=
cleanup() { [ -n "$program" ] && kill "$program" 2>/dev/null; wait 2>/dev/null || true; }
trap cleanup EXIT
[ -n "${PRIVATE_DISPLAY:-}" ] || { echo "session: run me with scripts/private-display" >&2; exit 2; }

"$@" &
program=$!

# The window sits at (187, 170): no window manager moves it.
click() { xdotool mousemove $((187 + $1)) $((170 + $2)) click 1; sleep 0.2; }
window=$(timeout $((30 * slow)) xdotool search --sync --onlyvisible --name '^QUADRIVEL$' | head -n 1)
[ -n "$window" ] || exit 124
sleep $((1 * slow))

click 112 40                 # "Nouvelle série"
sleep $((1 * slow))
click 244 148                # cell 1
click 284 148                # cell 2
click 284 148                # cell 2 again
click 396 316                # the paint pot: the whole rectangle, never the answer
click 296 320                # "Valider": a wrong answer
# The message box, titled after the program's file (xdotool's names ignore
# case, so the main window matches too and is left out).
other_window() { xdotool search --onlyvisible --name '^quadrivel$' 2>/dev/null | grep -vx "$window" | head -n 1; }
box=
for _ in $(seq $((200 * slow))); do
    box=$(other_window || true)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || exit 124
sleep $((1 * slow))
xdotool windowfocus --sync "$box" key Return
for _ in $(seq $((100 * slow))); do
    [ -z "$(other_window || true)" ] && break
    sleep 0.1
done
[ -z "$(other_window || true)" ] || exit 124
click 244 148                # cell 1 again
click 552 40                 # "Quitter"

for _ in $(seq $((300 * slow))); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && exit 124
status=0
wait "$program" || status=$?
program=
exit "$status"
