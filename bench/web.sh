#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's benchmark (bench/web.mjs) in headless Chromium: its size
# gzip-compressed, its first complete frame against a page with one button
# (also with the CPU slowed 4 and 6 times), the first question when
# "Nouvelle série" is pressed at once, and a tap on a cell until it shows.
#   bench/web.sh [RUNS]      (default 20; builds what is missing with scripts/setup)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
page="$build/web/quadrivel.html"
npm_dir="$build/web/tests/npm"
if [ ! -f "$page" ] || [ ! -d "$npm_dir/node_modules" ]; then
    "$here/scripts/setup" "$build" >/dev/null
fi
exec node "$here/bench/web.mjs" "$page" "$npm_dir" "${1:-20}"
