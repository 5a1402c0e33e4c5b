#!/bin/bash
# effect.sh OUTPUT.wav RECIPE.sox
# Synthesises an effect from its recipe. docs/assets.md describes the lines of a recipe.
source "${0%/*}/common.sh"

output=$1 recipe=$2
readonly ceiling=-1
readonly synth_rate=$((rate * 4)) # keeps square and saw waves from aliasing

layers=() finish=() level=

# Sets a variable to a time in samples. The shell's own whole numbers save starting a program for each sum.
to_samples() {
    printf -v "$1" %.0f "$2e3"
    printf -v "$1" %d $((${!1} * rate / 1000))
}

# layer ENVELOPE START_SAMPLE GAIN SECONDS EFFECT...
layer() {
    local file=$scratch/${#layers[@]}.wav length envelope
    to_samples length "$4"
    local fall=(fade t 0 "${length}s" $((length - 100))s)
    case $1 in
        hit) envelope=(fade t 0.002 "${fall[@]}" "${fall[@]}" "${fall[@]}") ;;
        hold) envelope=(fade h 0.012 "${length}s" $((length * 40 / 100))s) ;;
        swell) envelope=(fade t $((length * 85 / 100))s "${length}s" $((length * 14 / 100))s) ;;
    esac
    sox -r $synth_rate -c 1 -n -r $rate -e float -b 32 "$file" "${@:5}" \
        gain -3 rate $rate "${envelope[@]}" gain -n "$3" pad "$2s"
    layers+=(-v 0.1 "$file")
}

# wave ENVELOPE START GAIN SECONDS WAVE [FREQUENCY] [EFFECT...]; a noise has no frequency.
wave() {
    local start count=2
    to_samples start "$2"
    [[ $5 == *noise ]] && count=1
    layer "$1" "$start" "$3" "$4" synth "$4" "${@:5:count}" gain -9 "${@:5+count}"
}

# note INSTRUMENT START_SAMPLE GAIN SECONDS NOTE
note() {
    [[ $5 =~ ^([A-G])([#b]?)([0-9])$ ]] || fail "$recipe: \"$5\" is not a note"
    local timing=("${@:2:3}") scale=C.D.EF.G.A.B
    local below=${scale%%"${BASH_REMATCH[1]}"*}
    # In cents from A4, which sox reads as hundredths of its semitones: %1200e-2 is A5.
    local pitch=$((100 * (${#below} + 12 * BASH_REMATCH[3] - 57)))
    case ${BASH_REMATCH[2]} in '#') pitch=$((pitch + 100)) ;; b) pitch=$((pitch - 100)) ;; esac
    case $1 in
        bell)
            layer hit "${timing[@]}" channels 4 synth "$4" sine %${pitch}e-2 sine %$((pitch + 1203))e-2 \
                sine %$((pitch + 1908))e-2 sine %$((pitch + 2484))e-2 remix 1v0.55,2v0.22,3v0.09,4v0.05 ;;
        blip) layer hit "${timing[@]}" synth "$4" square %${pitch}e-2 gain -6 lowpass %$((pitch + 1900))e-2 ;;
        horn)
            layer hold "${timing[@]}" channels 3 synth "$4" saw %${pitch}e-2 saw %$((pitch + 9))e-2 \
                square %$((pitch - 1200))e-2 remix 1v0.3,2v0.18,3v0.08 lowpass %$((pitch + 2400))e-2 ;;
    esac
}

# notes INSTRUMENT START GAIN SECONDS [+STEP] NOTE...: a chord, or with a step a run.
notes() {
    local start step=0 word
    to_samples start "$2"
    for word in "${@:5}"; do
        if [[ $word == +* ]]; then
            to_samples step "$word"
        else
            note "$1" "$start" "$3" "$4" "$word"
            start=$((start + step))
        fi
    done
}

while read -ra words; do
    case ${words[0]:-#} in
        '#'*) ;;
        hit | hold | swell) wave "${words[@]}" ;;
        bell | blip | horn) notes "${words[@]}" ;;
        drive) finish+=(gain -n -1 overdrive "${words[1]}" 0 gain -6) ;;
        room) finish+=(gain -n -12 pad 0 2 reverb "${words[1]}" 50 70 100 8 -5) ;;
        level) level=${words[1]} ;;
        *) fail "$recipe: unknown line \"${words[*]}\"" ;;
    esac
done <"$recipe"
[[ $level && ${#layers[@]} -ge 6 ]] || fail "$recipe: a recipe needs a level and two layers or more"

# The end is cut where it has fallen 50 dB.
sox -m "${layers[@]}" "$scratch/mix.wav" highpass 30 channels 2 "${finish[@]}" gain -n -6 \
    reverse silence 1 1s -56d fade t 0.005 reverse
gain=$(calc "$level - $(top_loudness "$scratch/mix.wav")")
sox -D "$scratch/mix.wav" -e signed -b 16 "$output" gain "$(calc "$gain < $ceiling + 6 ? $gain : $ceiling + 6")"
