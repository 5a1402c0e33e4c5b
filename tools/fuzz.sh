#!/usr/bin/env bash
# Runs each fuzz target for FUZZ_SECONDS (or only those in FUZZ_KINDS), FUZZ_JOBS of them at once, with
# libFuzzer's FUZZ_FLAGS if any.
# Each keeps its corpus in the build folder, seeded from the game's real files; an input that
# fails is left in BUILD/found/KIND/, and is worth keeping in tests/fuzz/found/KIND/ once mended.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-4}
kinds=${FUZZ_KINDS:-$("$build/fuzz")}

# The real files that each kind starts from.
seeds() {
    local tables=assets/Json translated=$build/assets/Json_vn
    case $1 in
        recorded-plays) echo $tables/Online/dataplay.json ;;
        opponents) echo $tables/Online/abc.json ;;
        level) echo $tables/Level/*.json ;;
        waves) echo $tables/LevelNew/*.json ;;
        enemies) echo $tables/EnemyDetail.json ;;
        paths) echo $tables/PathData*.json $translated/PathData*.json ;;
        cards) echo $tables/DropCard.json $translated/DropCard.json ;;
        chests) echo $tables/BoxData.json $translated/BoxData.json ;;
        market) echo $tables/MarketData.json $translated/MarketData.json ;;
        craft) echo $tables/Plane/*.json $translated/Plane/*.json ;;
        boosters) echo $tables/Item/*.json ;;
        quests) echo $tables/Quest/*.json $translated/Quest/QuestLevel1.json ;;
        achievements) echo $tables/Archievement.json ;;
        daily-missions) echo $tables/DailyMission*.json ;;
        daily-bonus) echo $tables/DailyBonus.json ;;
        # A fast kind starts from the same files as the kind that launches the game.
        *-parse) seeds "${1%-parse}" ;;
        *) echo tests/fuzz/seeds/"$1"/* ;;
    esac
}

run() {
    local kind=$1
    mkdir -p "$build/corpus/$kind" "$build/seeds/$kind" "$build/found/$kind" "$build/logs"
    local seed
    for seed in $(seeds "$kind"); do cp "$seed" "$build/seeds/$kind/${seed//\//_}"; done
    ln -sf fuzz "$build/fuzz-$kind"
    # A relaunch of the game takes a second or so under the sanitizers; one that takes a minute is stuck.
    # shellcheck disable=SC2086 # FUZZ_FLAGS are words
    if "$build/fuzz-$kind" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/found/$kind/" ${FUZZ_FLAGS:-} "$build/corpus/$kind" "$build/seeds/$kind" \
        >"$build/logs/$kind.log" 2>&1; then
        echo "$kind: nothing found; $(grep -E '^#[0-9]+' "$build/logs/$kind.log" | tail -1)"
    else
        tail -n 60 "$build/logs/$kind.log"
        echo "$kind: FAILED, see $build/logs/$kind.log and $build/found/$kind/"
        return 1
    fi
}
export -f run seeds
export build seconds
export LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/leaks.supp

status=0
printf '%s\n' $kinds | xargs -P "$jobs" -I{} bash -c 'run {}' || status=1
exit $status
