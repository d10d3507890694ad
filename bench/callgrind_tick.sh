#!/bin/sh
# Reports callgrind's instruction count (Ir) per tick at 100, 75 and 50 %, averaged over the ticks
# given (default 40), with collection on around those ticks only:
#   tick       the clock tick's own drawing;
#   on-screen  the tick with the event loop run after it, so the repaint and flush it causes count;
#   flash      the frame flash tick with its repaints (at 100 % only).
# Each on the offscreen platform and, where xvfb-run is installed, on X11 under it.
# usage: bench/callgrind_tick.sh [build dir] [ticks]
set -eu
build=${1:-build}
ticks=${2:-40}
bench="$build/bench/bench_clock_tick"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# count PLATFORM KIND PERCENT [ARGS]: prints the instructions per tick.
count() {
    platform=$1 kind=$2 percent=$3
    shift 3
    file="$out/callgrind.$platform.$kind.$percent"
    set -- valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$file" \
        "$bench" --callgrind-ticks="$ticks" --percent="$percent" "$@"
    if [ "$platform" = xcb ]; then
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$@" >/dev/null 2>"$out/log"
    else
        QT_QPA_PLATFORM=offscreen "$@" >/dev/null 2>"$out/log"
    fi
    total=$(sed -n 's/^summary: //p' "$file")
    echo "$platform $kind $percent %: $((total / ticks)) instructions per tick ($ticks ticks)"
}

platforms=offscreen
command -v xvfb-run >/dev/null && platforms="offscreen xcb"
for platform in $platforms; do
    for percent in 100 75 50; do
        count "$platform" tick "$percent"
        count "$platform" on-screen "$percent" --on-screen
    done
    count "$platform" flash 100 --flash
done
