#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The folders depend one way: ui/ on exercise/, platform/ and resources/,
# exercise/ on platform/'s colour type alone, platform/ on no other folder,
# web/ (the page's binding) on exercise/.
# Fails on any include that goes the other way, on a relative include, on
# Qt in the exercise, and on a file of ui/ other than main.cpp that reaches
# the window through the global fm rather than being given it.
#   layering.sh SOURCE_DIR
set -euo pipefail
cd "$1"
failures=$(
    # a folder, then what it may include besides its own files
    while read -r folder allowed; do
        grep -HnsE '^#include "' "$folder"/*.h "$folder"/*.cpp | while IFS= read -r line; do
            target=$(sed -E 's/^[^"]*"([^"]*)".*/\1/' <<<"$line")
            case "$target" in
                ../*|./*) echo "relative include: $line"; continue ;;
            esac
            [[ "$target" == */* ]] || { echo "include without its folder: $line"; continue; }
            ok=
            for prefix in "$folder/" $allowed; do
                [[ "$target" == "$prefix"* ]] && ok=1
            done
            [ -n "$ok" ] || echo "$folder/ includes $target: $line"
        done
    done <<'TABLE'
exercise platform/color.h
platform
ui exercise/ platform/ resources/
resources
web exercise/
TABLE
    # The exercise is played without a window: no Qt there.
    grep -HnE '^#include <Q' exercise/* | sed 's/^/Qt in the exercise: /' || true
    # fm outside strings and comments, but where it is declared and defined.
    for file in ui/*.h ui/*.cpp; do
        [ "$file" = ui/main.cpp ] && continue
        sed -E 's://.*$::; s/"([^"\\]|\\.)*"/""/g' "$file" | grep -nw fm \
            | grep -vE '^[0-9]+:(extern )?Tfm \*fm( = nullptr)?;$' \
            | sed "s|^|$file reaches the window through fm: |" || true
    done
)
if [ -n "$failures" ]; then
    echo "$failures"
    exit 1
fi
echo "layering: ui -> exercise -> platform, no include the other way, fm in main alone"
