#!/bin/sh
# Installs the game into a fresh home folder as the README says, runs it once, and checks that its files,
# the save, the desktop entry and the icon are each where they belong; then that an older install, whose
# files lie in the data folder beside the save, still starts. Usage: install.sh BUILD_FOLDER
set -eu
build=$(cd "$1" && pwd)
home=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$home"' EXIT
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_DIRS DISPLAY WAYLAND_DISPLAY
export HOME="$home"
# Were it not to start, it would say so here, not in a window that nobody closes.
export MORVANE_NO_ERROR_WINDOW=1
prefix=$HOME/.local
saves=$HOME/.local/share/morvane
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# Starts the installed game, waits for its menu and ends it as a desktop does.
play_once() {
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$prefix/bin/morvane" --verbose 2>"$home/log" &
    game=$!
    for _ in $(seq 120); do
        grep -q 'loaded the scene Menu' "$home/log" && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.5
    done
    grep -q 'loaded the scene Menu' "$home/log" || { fail "$1: the menu never came"; cat "$home/log"; }
    kill -TERM "$game" 2>/dev/null || true
    wait "$game" || fail "$1: exit status $?"
    game=
}

cmake --install "$build" --prefix "$prefix" >/dev/null
play_once "a fresh install"

[ -f "$saves/save.db" ] || fail "no save in $saves"
for entry in "$build"/assets/*; do
    name=${entry##*/}
    [ -e "$prefix/share/games/morvane/$name" ] || fail "the game's $name isn't installed"
    [ ! -e "$saves/$name" ] || fail "the game's $name lies beside the save"
done

entry=$prefix/share/applications/morvane.desktop
desktop-file-validate "$entry" || fail "the desktop entry isn't valid"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 48 128 256; do
    picture=$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
    # A PNG gives its width and height in bytes 17 to 24.
    [ "$(od -An -tx1 -j16 -N8 "$picture" 2>/dev/null | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
        fail "no $size-pixel icon $icon in the hicolor theme"
done

# The older layout: no share/games, the game's files in the data folder.
rm -rf "$prefix/share/games/morvane"
cp -R "$build/assets/." "$saves/"
play_once "an older install"

exit $((failures > 0))
