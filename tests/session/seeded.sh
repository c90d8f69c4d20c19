#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two starts of the real program draw two different series: the program
# seeds its draw from the clock when it starts. Each start also tells the X
# desktop who it is: its window's class is the one its menu entry names
# (StartupWMClass), by which a taskbar shows the entry's icon for it. Each start plays four
# questions with the paint pot and reads off the screen the shape and the
# colour of each; two series that agree on all four are as likely as one
# in a million, unless the draw is not seeded.
#   scripts/private-display tests/seeded.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail
program=$(realpath "$1")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$2")
[ -n "${PRIVATE_DISPLAY:-}" ] || { echo "seeded: run me with scripts/private-display" >&2; exit 2; }
work=$(mktemp -d)
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

# The window sits at (187, 170): no window manager moves it.
click() { xdotool mousemove $((187 + $1)) $((170 + $2)) click 1; sleep 0.2; }
# The colour of the screen at the middle of the cell in a column and row
# of the grid, from 0.
cell() {
    import -window root -crop "1x1+$((187 + 224 + 40 * $1 + 20))+$((170 + 128 + 40 * $2 + 20))" \
        -depth 8 txt:- | sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p'
}
# Closes the message box that the last click opened.
close_box() {
    local box=
    for _ in $(seq 100); do
        box=$(xdotool search --onlyvisible --name '^quadrivel$' 2>/dev/null | grep -vx "$window" | head -n 1 || true)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || { echo "seeded: no message box" >&2; exit 1; }
    xdotool windowfocus --sync "$box" key Return
    sleep 0.3
}

series() {
    "$program" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^QUADRIVEL$' | head -n 1)
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
    if [ -z "$wm_class" ] || [ "$class" != "$wm_class" ]; then
        echo "seeded: the window's class is \"$class\", its menu entry's \"$wm_class\"" >&2
        kill "$pid"; wait "$pid" 2>/dev/null || true   # else it holds the output open
        exit 1
    fi
    sleep 0.5
    click 112 40                     # "Nouvelle série"
    local seen=()
    for _ in 1 2 3 4; do
        click 396 316                # the paint pot: the whole rectangle
        # The colour, then whether the fourth row and the fifth column are in it.
        seen+=("$(cell 0 0)/$(cell 0 3)/$(cell 4 0)")
        click 296 320; close_box     # "Valider": wrong, the rectangle is never the answer
        click 296 320; close_box     # wrong again: the next question
    done
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=
    echo "${seen[*]}"
}

first=$(series)
second=$(series)
echo "seeded: first start:  $first"
echo "seeded: second start: $second"
for shot in $first $second; do
    [[ "${shot%%/*}" != "#FFFFFF" ]] || { echo "seeded: a rectangle not coloured by the paint pot"; exit 1; }
done
[ "$first" != "$second" ] || { echo "seeded: two starts drew the same series"; exit 1; }
