#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The folders depend one way, as a tree: ui/ on exercise/, platform/ and
# resources/, web/ (the page's binding) on exercise/; exercise/ and
# platform/ on no other folder.
# Fails on any include that goes the other way, on a relative include, on
# Qt in the exercise, on a circle among the files of a folder (a.h or a.cpp
# including b.h, and b.h or b.cpp including a.h, each file pair counting as
# one), and on a file of ui/ other than main.cpp that reaches the window
# through the global fm rather than being given it.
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
exercise
platform
ui exercise/ platform/ resources/
resources
web exercise/
TABLE
    # Within each folder, the files' includes form a tree: tsort finds a
    # circle among the pairs "includer included", named without extension.
    for folder in exercise platform ui web; do
        grep -HsE '^#include "'"$folder"'/' "$folder"/*.h "$folder"/*.cpp \
            | sed -E 's/^([^:]*)\.(h|cpp):#include "([^"]*)\.h".*/\1 \3/' \
            | awk '$1 != $2' | tsort 2>&1 >/dev/null | sed "s|^|circle in $folder/: |" || true
    done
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
echo "layering: ui -> exercise, platform; web -> exercise; no circle; fm in main alone"
