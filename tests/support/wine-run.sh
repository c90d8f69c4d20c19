#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program built here for Windows under Wine; CTest starts every
# Windows test program through it.
#   wine-run.sh PREFIX PROGRAM [ARGS...]
# PREFIX is the Wine prefix, made on first use. Prints the test's log and
# exits with the program's status.
set -euo pipefail
export WINEPREFIX=$1
shift
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to download Mono or Gecko, which nothing here uses.
export WINEDLLOVERRIDES="mscoree,mshtml="

# The prefix is made once, before any test uses it: tests run in parallel.
mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if [ ! -f "$WINEPREFIX/.ready" ]; then
        wineboot --init >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.ready"
    fi
    # Qt's offscreen platform on Windows finds fonts in one folder only: the
    # program's own font, Comic Neue, and DejaVu for the rest (and for the
    # tests that draw with other fonts).
    fonts="$WINEPREFIX/qt-fonts"
    mkdir -p "$fonts"
    ln -sf /usr/share/fonts/opentype/comic-neue/*.otf /usr/share/fonts/truetype/dejavu/DejaVu*.ttf "$fonts/"
) 9>"$WINEPREFIX.lock"
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-"$WINEPREFIX/qt-fonts"}

# Wine hands no QT_* variable to a Windows program, but hands WINEQT_* on
# as QT_*.
while IFS= read -r name; do
    case $name in
        QT_*) export "WINE$name=${!name}" ;;
    esac
done < <(compgen -e)

# Under Wine, a test with a window writes nothing to its standard output,
# whether a pipe or a file: its log goes to a file of its own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
wine "$@" -o "$work/log.txt,txt" >"$work/output.txt" 2>&1 || status=$?
cat "$work/output.txt" "$work/log.txt" 2>/dev/null
exit "$status"
