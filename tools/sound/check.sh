#!/bin/bash
# check.sh BUILT_ASSETS SOURCE_CODE
# Measures the built music and effects, prints the figures, and fails on any that a player would notice.
source "${0%/*}/common.sh"

assets=$1 code=$2
readonly shot_gain=-26.6 # the volume of 0.05 at which the sound service plays shots, as the mixer rounds it
readonly shot_band=(highpass 1200 lowpass 5000)
readonly frequent=" hit hit_armor coin enemy_shot explosion_small click back toggle wheel_tick "
faults=0

# expect CONDITION COMPLAINT
expect() {
    [[ $(calc "$1") == 1 ]] && return
    echo "FAULT: $name $2 ($1)"
    faults=$((faults + 1))
}

music_in_band=-200
for name in music/{0..9}; do
    track=$scratch/track.wav seam=$scratch/seam.wav
    sox "$assets/$name.ogg" "$track"
    # The last second and then the first, as the mixer plays them.
    sox "|sox $track -p trim -1" "|sox $track -p trim 0 1" "$seam"
    seconds=$(soxi -D "$track") loudness=$(average_loudness "$track") top=$(peak "$track")
    in_band=$(average_loudness "$track" "${shot_band[@]}")
    gap=$(calc "$(average_loudness "$seam" trim 0.97 0.03) - $loudness")
    # A step in the wave shows as a burst of treble at the seam.
    click=$(peak "$seam" sinc 15000 trim 0.9995 0.001)
    printf '%-18s %5.1f s  loudness %5.1f  peak %5.1f  before the seam %+5.1f  click %5.1f\n' \
        "$name" "$seconds" "$loudness" "$top" "$gap" "$click"
    expect "$seconds >= 45" "is short"
    expect "$loudness > -25 && $loudness < -23" "is not as loud as the other tracks"
    expect "$top < -3" "leaves no room for effects"
    expect "$gap > -15" "falls silent before it loops"
    expect "$click < -55" "clicks as it loops"
    music_in_band=$(calc "$in_band > $music_in_band ? $in_band : $music_in_band")
done

for effect in "$assets"/sounds/*.wav; do
    name=$(basename "$effect" .wav)
    seconds=$(soxi -D "$effect") loudness=$(top_loudness "$effect") top=$(peak "$effect")
    printf '%-18s %5.2f s  loudness %5.1f  peak %5.1f\n' "$name" "$seconds" "$loudness" "$top"
    expect "$top < -0.5" "clips"
    expect "$loudness > -33" "is too faint"
    expect "$(peak "$effect" trim -0.001) < -45" "is cut off"
    if [[ $name == shot_* ]]; then
        expect "$seconds < 0.3" "is cut off by the next shot"
        expect "$(top_loudness "$effect" "${shot_band[@]}") + $shot_gain > $music_in_band - 9" "is lost in the music"
    elif [[ $frequent == *" $name "* ]]; then
        expect "$seconds < 0.4 && $loudness < -23" "is too long or loud to be heard so often"
    fi
done

# A name that the code plays outright is checked here, whether or not a test reaches it.
for name in $(grep -rhoP '(Audio::Play|PlayOneShot|<SoundCue>|<AudioSource>)\("\K\w+(?=")' "$code" | sort -u); do
    [[ -f $assets/sounds/$name.wav ]] || expect 0 "is played but has no recipe"
done

[[ $faults == 0 ]] || fail "$faults faults"
