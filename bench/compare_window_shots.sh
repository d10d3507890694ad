#!/bin/sh
# Compares the main window's pixels, as the screen shows them, between two builds: each build's
# window_shots writes its screenshots (bench/window_shots.cpp), then every pair must match exactly.
# Runs on X11 under xvfb-run (and on the offscreen platform with --offscreen).
# usage: bench/compare_window_shots.sh [--offscreen] OLD_BUILD NEW_BUILD
set -eu
platform=xcb
if [ "${1:-}" = --offscreen ]; then
    platform=offscreen
    shift
fi
old=$1
new=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

shoot() {
    if [ "$platform" = xcb ]; then
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$1/bench/window_shots" "$2"
    else
        QT_QPA_PLATFORM=offscreen "$1/bench/window_shots" "$2"
    fi
}
shoot "$old" "$out/old"
shoot "$new" "$out/new"

differ=0
count=0
for shot in "$out"/old/*.png; do
    name=$(basename "$shot")
    count=$((count + 1))
    if cmp -s "$shot" "$out/new/$name"; then
        echo "same: $name"
    else
        echo "DIFFERENT: $name"
        differ=$((differ + 1))
    fi
done
echo "$platform: $count screenshots, $differ different"
[ "$differ" -eq 0 ] && [ "$count" -gt 0 ]
