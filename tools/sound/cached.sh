#!/bin/bash
# cached.sh OUTPUT SCRIPT INPUT...
# Runs `SCRIPT OUTPUT INPUT...`, unless the user's cache holds what the same script made of the same inputs.
source "${0%/*}/common.sh"

output=$1 script=$2 inputs=("${@:3}")
cache=${XDG_CACHE_HOME:-${HOME:-$scratch}/.cache}/morvane
mkdir -p "$cache" 2>/dev/null && [[ -w $cache ]] || cache=$scratch

hash=$(cat "${0%/*}/common.sh" "$script" "${inputs[@]}" | md5sum)
kept=$cache/${hash%% *}.${output##*.}
if [[ ! -f $kept ]]; then
    "$script" "$scratch/${output##*/}" "${inputs[@]}"
    # Stored under another name first, so that no other build reads half a file.
    cp "$scratch/${output##*/}" "$kept.$$"
    mv "$kept.$$" "$kept"
fi
mkdir -p "${output%/*}"
cp "$kept" "$output"
