#!/bin/bash
# track.sh OUTPUT.ogg SCORE.abc SOUNDFONT
# Renders a score as a seamless loop, at the loudness that all tracks share.
source "${0%/*}/common.sh"

output=$1 score=$2 soundfont=$3
readonly loudness=-24 # low enough for the craft's shots to be heard through it
readonly ticks_per_beat=480

# abc2midi reports a short bar or a stray sign and carries on, which would put the voices out of step.
report=$(abc2midi "$score" -o "$scratch/score.mid")
if grep -E 'Error|Warning' <<<"$report" >&2; then fail "$score: the score has mistakes"; fi

# The loop is a whole number of beats; the MIDI file runs a few ticks longer.
samples=$(mftext "$scratch/score.mid" | awk -F '[= ]+' -v ticks=$ticks_per_beat -v rate=$rate '
    /Tempo/ { beat = $NF / 1e6 }
    /^Time=/ && $2 > last { last = $2 }
    END { printf "%.0f", int(last / ticks + 0.5) * beat * rate }')

# A few silent bars after the score let its last notes and the reverb ring out.
printf 'X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nz4|z4|\n' >"$scratch/rest.abc"
abc2midi "$scratch/rest.abc" -o "$scratch/rest.mid" >/dev/null
fluidsynth -niq -f /dev/null -r $rate -g 0.3 -O float -F "$scratch/played.wav" -o player.reset-synth=0 \
    -o synth.reverb.room-size=0.65 -o synth.reverb.damp=0.35 -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 \
    "$soundfont" "$scratch/score.mid" "$scratch/rest.mid"
sox "$scratch/played.wav" "$scratch/toned.wav" highpass 32 bass 2 90 equalizer 320 1q -2 treble 3 6000

# What rings on after the end is folded back onto the start, where the next round would hear it.
sox "$scratch/toned.wav" "$scratch/tail.wav" trim "${samples}s"
sox -m -v 1 "$scratch/toned.wav" -v 1 "$scratch/tail.wav" "$scratch/loop.wav" trim 0 "${samples}s"
sox "$scratch/loop.wav" -C 4 --comment "" "$output" gain "$(calc "$loudness - $(average_loudness "$scratch/loop.wav")")"
