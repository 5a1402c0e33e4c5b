#!/usr/bin/env bash
# Measures the real window: the time to the menu, and an endless battle's frames, processor time and memory.
# It needs a display: xvfb-run -s '-screen 0 1280x1024x24' tools/bench/window.sh build/morvane
set -euo pipefail
seconds=20
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

now() { date +%s%3N; }
loaded() { grep -q "loaded the scene $1" "$work/log"; }
processor_ms() { awk -v hertz="$(getconf CLK_TCK)" '{print int(($14 + $15) * 1000 / hertz)}' "/proc/$game/stat"; }
point() { xdotool mousemove --window "$window" "$@"; }

"$(dirname "$1")/playtest" --data-dir "$work" run - <<<$'until Menu\nset lc 1\nset TutorialFirst 1\nset lpl0 8'
touch "$work/log"
began=$(now)
SDL_AUDIODRIVER=dummy "$1" --data-dir "$work" --verbose 2>"$work/log" &
game=$!
until loaded Menu; do kill -0 "$game"; sleep 0.02; done
echo "to the menu: $(($(now) - began)) ms"

window=$(xdotool search --onlyvisible --name '^Morvane$')
xdotool windowsize --sync "$window" 480 800
until loaded GamePlay; do kill -0 "$game"; point 70 670 click 1; sleep 0.5; done
sleep 6

point 240 600 mousedown 1
before=$(processor_ms)
began=$(now)
for ((turn = 0; turn < 2 * seconds; ++turn)); do point $((120 + turn % 4 * 80)) 600 && sleep 0.5; done
awk -v used=$(($(processor_ms) - before)) -v took=$(($(now) - began)) \
    'BEGIN {printf "in battle: %.1f ms of processor time for each 60th of a second\n", used / (took * 0.06)}'
awk '/VmHWM/ {printf "most memory: %d MB\n", $2 / 1024}' "/proc/$game/status"

kill -TERM "$game"
wait "$game"
grep -o 'drew .*' "$work/log"
