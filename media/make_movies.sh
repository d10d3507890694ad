#!/usr/bin/env bash
# make_movies.sh FESTIVAL FFMPEG VOICE SCRATCH FOLDER  NAME WORDS  [NAME WORDS]...
# Speaks each line of words with the festival voice VOICE and puts the sound in FOLDER/NAME, a
# QuickTime movie holding 16-bit PCM, mono, at 32 kHz: the one sound format the program plays. Every
# recording is trimmed to a short silence at each end and brought to one loudness. Movies appear only
# once the whole batch has worked.
set -euo pipefail
festival=$1 ffmpeg=$2 voice=$3 scratch=$4 folder=$5
shift 5

loudness=-18 # LUFS
true_peak=-1.5 # dBTP, below the -1 that is allowed, for the resampling after loudnorm
trim="silenceremove=start_periods=1:start_threshold=-50dB:start_silence=0.05"
trim="$trim,areverse,silenceremove=start_periods=1:start_threshold=-50dB:start_silence=0.1,areverse"

mkdir -p "$scratch" "$folder"
work=$(mktemp -d "$scratch/batch.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Festival takes longer to load the voice than to speak a line: one run speaks the batch.
names=()
echo "($voice)" > "$work/speak.scm"
while (($#)); do
    (($# >= 2)) || { echo "make_movies.sh: expected NAME WORDS, got: $*" >&2; exit 2; }
    i=${#names[@]}
    echo "(utt.save.wave (utt.synth (Utterance Text \"$2\")) \"$work/$i.wav\" 'riff)" >> "$work/speak.scm"
    names+=("$1")
    shift 2
done
"$festival" --batch "$work/speak.scm"

# Loudness in two passes, as ffmpeg's loudnorm wants it: the first measures each recording, the
# second applies one gain to the whole recording (its linear mode), so nothing is compressed.
inputs=() measure=()
for i in "${!names[@]}"; do
    inputs+=(-i "$work/$i.wav")
    measure+=("[$i:a]$trim,loudnorm@r$i=I=$loudness:TP=$true_peak:LRA=20:print_format=json")
done
"$ffmpeg" -nostdin -hide_banner -nostats -y "${inputs[@]}" \
    -filter_complex "$(IFS=';'; echo "${measure[*]}")" -f null - 2> "$work/measured.txt" \
    || { cat "$work/measured.txt" >&2; exit 1; }

# One line per recording: index, integrated loudness, true peak, loudness range, gate threshold.
measured=$(awk -F'"' '/^\[loudnorm@r/ { sub(/^\[loudnorm@r/, ""); i = $0 + 0 }
    /"input_i"/ { v[i] = $4 } /"input_tp"/ { v[i] = v[i] " " $4 }
    /"input_lra"/ { v[i] = v[i] " " $4 } /"input_thresh"/ { v[i] = v[i] " " $4 }
    END { for (i in v) print i, v[i] }' "$work/measured.txt")

outputs=()
while read -r i level peak range threshold; do
    # A recording of a single phrase can measure a loudness range of 0, which loudnorm takes for
    # "not measured" and then refuses its linear mode.
    [[ $range == 0.00 ]] && range=0.01
    outputs+=(-filter_complex "[$i:a]$trim,loudnorm=I=$loudness:TP=$true_peak:LRA=20:linear=true:measured_I=$level:measured_TP=$peak:measured_LRA=$range:measured_thresh=$threshold,aresample=32000[a$i]"
              -map "[a$i]" -ac 1 -c:a pcm_s16be -f mov "$work/$i.mov")
done <<< "$measured"
(($(wc -l <<< "$measured") == ${#names[@]})) || { echo "make_movies.sh: loudness not measured for every recording" >&2; exit 1; }

"$ffmpeg" -nostdin -hide_banner -loglevel error -y "${inputs[@]}" "${outputs[@]}"
for i in "${!names[@]}"; do
    mv -f "$work/$i.mov" "$folder/${names[i]}"
done
