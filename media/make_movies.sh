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
    report=$("$flite" -v -voice "$voice" -t "$words" -o "$work/$i.wav")
    milliseconds=-1
    if [[ $report =~ \(([0-9]+)(\.[0-9]*)?\ seconds\ of\ speech ]]; then
        fraction="${BASH_REMATCH[2]#.}000"
        milliseconds=$((10#${BASH_REMATCH[1]} * 1000 + 10#${fraction:0:3}))
    fi
    if ((milliseconds < 300 || milliseconds > 8000)); then
        echo "make_movies.sh: $name: $milliseconds ms of speech from voice $voice for: $words" >&2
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
