#!/usr/bin/env bash
# What the two programs answer to bad input: one clear line and a non-zero exit.
# Usage: command_line.sh MORVANE PLAYTEST
set -u
morvane=$1
playtest=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data
# Its refusals are read here, and must not wait on a window.
export MORVANE_NO_ERROR_WINDOW=1
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

refuses() {
    local expected=$1 answer status
    shift
    answer=$(timeout 60 "$@" 2>&1)
    status=$?
    [[ $status == 1 && $answer == *"$expected"* && $answer != *$'\n'* ]] || fail "$* -> $status: $answer"
}

echo '{"cloud_url": ' >"$work/broken.json"
touch "$work/file"
mkdir "$work/bin"
cp "$morvane" "$work/bin/"

refuses --fullscreen "$morvane" --fullscreen
refuses broken.json "$morvane" --config "$work/broken.json"
refuses "$work/file" "$morvane" --data-dir "$work/file/saves"
refuses assets "$work/bin/morvane"
refuses display "$morvane"
[[ $("$morvane" --version) == "morvane "[0-9]* ]] || fail --version

refuses subcommand "$playtest" dance
refuses 'line 2 (jump)' "$playtest" run - <<<$'# a comment\njump'
refuses 'there is no unicorn' "$playtest" run - <<<$'until Menu\ntap unicorn'
answer=$("$playtest" run - <<<$'set coin 1234\nuntil Menu\nrelaunch 60\nuntil Menu\nget coin\nscene')
[[ $answer == $'coin=1234\nMenu' ]] || fail "a script printed: $answer"
# What a step made heard, and nothing from before the last relaunch.
answer=$("$playtest" run - <<<$'set lc 1\nuntil Menu\nwait 3\nsounds\ntap btnMarket\nwait 1\nsounds\nsounds\nback\nrelaunch 60\nuntil Menu\nwait 3\nsounds')
[[ $answer == $'sounds: music/8\nsounds: click popup\nsounds:\nsounds: music/8' ]] || fail "a script heard: $answer"

exit "$failures"
