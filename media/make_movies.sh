#!/usr/bin/env bash
# make_movies.sh FLITE FFMPEG SCRATCH FOLDER  NAME VOICE WORDS  [NAME VOICE WORDS]...
# Speaks each line of words with its flite voice and puts the sound in FOLDER/NAME, a QuickTime movie
# holding 16 kHz mono PCM. Movies appear only once the whole batch has worked.
set -euo pipefail
flite=$1 ffmpeg=$2 scratch=$3 folder=$4
shift 4

mkdir -p "$scratch" "$folder"
work=$(mktemp -d "$scratch/batch.XXXXXX")
trap 'rm -rf "$work"' EXIT

inputs=() outputs=() names=()
while (($#)); do
    (($# >= 3)) || { echo "make_movies.sh: expected NAME VOICE WORDS, got: $*" >&2; exit 2; }
    name=$1 voice=$2 words=$3
    shift 3
    i=${#names[@]}
    # flite succeeds even when it says next to nothing (a voice leaves out words it does not know), so
    # its own count of seconds is the check that the recording is a sensible length.
    seconds=$("$flite" -v -voice "$voice" -t "$words" -o "$work/$i.wav" |
        sed -n 's/^(\([0-9.]*\) seconds of speech.*/\1/p')
    if ! awk -v s="$seconds" 'BEGIN { exit !(s != "" && s + 0 >= 0.3 && s + 0 <= 8) }'; then
        echo "make_movies.sh: $name: ${seconds:-no} seconds of speech from voice $voice for: $words" >&2
        exit 1
    fi
    inputs+=(-i "$work/$i.wav")
    outputs+=(-map "$i:a" -ac 1 -ar 16000 -c:a pcm_s16be -f mov "$work/$i.mov")
    names+=("$name")
done

# ffmpeg takes far longer to start than to mux a few seconds of sound: one run does the batch.
"$ffmpeg" -nostdin -hide_banner -loglevel error -y "${inputs[@]}" "${outputs[@]}"
for i in "${!names[@]}"; do
    mv -f "$work/$i.mov" "$folder/${names[i]}"
done
