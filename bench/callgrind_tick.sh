#!/bin/sh
# Reports the instructions (callgrind's Ir) of one clock tick at 100, 75 and 50 %, averaged over the
# ticks given (default 40), with collection on around those ticks only.
# usage: bench/callgrind_tick.sh [build dir] [ticks]
set -eu
build=${1:-build}
ticks=${2:-40}
bench="$build/bench/bench_clock_tick"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for percent in 100 75 50; do
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no \
        --callgrind-out-file="$out/callgrind.$percent" "$bench" --callgrind-ticks="$ticks" --percent="$percent" \
        >/dev/null 2>"$out/log.$percent"
    total=$(sed -n 's/^summary: //p' "$out/callgrind.$percent")
    echo "$percent %: $((total / ticks)) instructions per tick ($ticks ticks)"
done
