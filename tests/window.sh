#!/usr/bin/env bash
# Plays the real window with a real pointer, from the launch into a battle, and quits it with SIGTERM.
# It needs a display: run it under xvfb-run. Usage: window.sh MORVANE
set -euo pipefail
# The second copy below is refused on standard error alone: a window saying so would wait for a press.
export MORVANE_NO_ERROR_WINDOW=1
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    cat "$work/log"
    exit 1
}

# Taps a point, given in logical pixels from the top left, until the log shows the scene.
tap_until() {
    for _ in $(seq 60); do
        grep -q "loaded the scene $3" "$work/log" && return
        xdotool mousemove --window "$window" $(($1 * WIDTH / 480)) $(($2 * HEIGHT / 800)) click 1
        sleep 0.5
    done
    fail "the scene $3 never came"
}

# One level is complete, so that no tutorial steers the way.
"$(dirname "$1")/playtest" --data-dir "$work" run - <<<$'set lc 1\nset TutorialFirst 1\nuntil Menu'
SDL_AUDIODRIVER=dummy "$1" --data-dir "$work" --verbose 2>"$work/log" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Morvane$') || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"

"$1" --data-dir "$work" 2>/dev/null && fail "a second game ran on the same save"

tap_until 240 400 Menu
tap_until 70 670 GamePlay # the endless mode
sleep 4
xdotool mousedown 1 mousemove_relative -- 60 -80 mouseup 1 key Escape
sleep 1

kill -TERM "$game"
wait "$game" || fail "exit status $?"
grep -E ' (error|critical): ' "$work/log" && fail "errors were logged"
grep 'drew [1-9]' "$work/log" || fail "nothing was drawn"
