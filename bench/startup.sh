#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: QUADRIVEL against an empty Qt window of the same size,
# run in turn (A B A B ...) on a private X server with a session bus.
# Reports the medians of the time to the first complete frame and of the
# peak resident memory, the median of the pairwise ratios, and the
# instructions to the first frame counted by callgrind. For scale, an empty
# window with one button of text runs in the same rounds (C); its ratio to
# the empty window is what drawing any text at all costs.
#   bench/startup.sh [RUNS]      (default 20; after ./scripts/setup)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
[ -n "${PRIVATE_DISPLAY:-}" ] || exec "$here/scripts/private-display" "$0" "$@"
runs=${1:-20}
build="$here/build"
"$here/scripts/setup" "$build" >/dev/null
for tool in "$build/bench/firstframe" "$build/bench/barewindow" "$build/bench/onebutton" "$build/quadrivel"; do
    [ -x "$tool" ] || { echo "startup: $tool was not built" >&2; exit 1; }
done

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

measure() { "$build/bench/firstframe" "$@" 2>/dev/null; }
# One warm-up each, so that both start from warm file and font caches.
measure "$build/bench/barewindow" >/dev/null
measure "$build/quadrivel" >/dev/null

results=$(mktemp)
for i in $(seq "$runs"); do
    read -r bare_ms bare_kb < <(measure "$build/bench/barewindow")
    read -r ours_ms ours_kb < <(measure "$build/quadrivel")
    read -r text_ms text_kb < <(measure "$build/bench/onebutton")
    echo "$bare_ms $bare_kb $ours_ms $ours_kb $text_ms $text_kb" >> "$results"
done

count() {
    local out
    out=$(mktemp)
    "$build/bench/firstframe" valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1
    awk '/^totals:/ {print $2}' "$out"
    rm -f "$out"
}
bare_ir=$(count "$build/bench/barewindow")
ours_ir=$(count "$build/quadrivel")
text_ir=$(count "$build/bench/onebutton")

awk -v runs="$runs" -v bare_ir="$bare_ir" -v ours_ir="$ours_ir" -v text_ir="$text_ir" '
    function median(a, n,   i, j, t) {
        for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { n++; bt[n] = $1; bm[n] = $2; ot[n] = $3; om[n] = $4; rt[n] = $3 / $1; rm[n] = $4 / $2
      tt[n] = $5 / $1; tm[n] = $6 / $2 }
    END {
        printf "runs (A B pairs):            %d\n", n
        printf "first frame, bare window:    %.1f ms (median)\n", median(bt, n)
        printf "first frame, QUADRIVEL:      %.1f ms (median)\n", median(ot, n)
        printf "first frame ratio:           %.3f (median of pairs; target <= 1.15)\n", median(rt, n)
        printf "peak memory, bare window:    %.1f MiB (median)\n", median(bm, n) / 1024
        printf "peak memory, QUADRIVEL:      %.1f MiB (median)\n", median(om, n) / 1024
        printf "peak memory ratio:           %.3f (median of pairs; target <= 1.20)\n", median(rm, n)
        printf "instructions, bare window:   %.1f million (callgrind, to first frame)\n", bare_ir / 1e6
        printf "instructions, QUADRIVEL:     %.1f million (target <= 80)\n", ours_ir / 1e6
        printf "for scale, one-button window against the empty one:\n"
        printf "  first frame ratio:         %.3f (median of pairs)\n", median(tt, n)
        printf "  peak memory ratio:         %.3f (median of pairs)\n", median(tm, n)
        printf "  instructions:              %.1f million\n", text_ir / 1e6
    }' "$results"
rm -f "$results"
