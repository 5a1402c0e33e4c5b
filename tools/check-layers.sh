#!/usr/bin/env bash
# Fails if an include points up the layers, or reaches past the platform to a library that it wraps.
set -u
cd "$(dirname "$0")/../src" || exit 1

game='battle|craft|enemies|menus|rewards|online|services|tutorial'
includes() { grep -rnE "#include [\"<]($1)" "${@:2}"; }

! {
    includes "(core|ui|$game|scenes|app)/" platform
    includes "(ui|$game|scenes|app)/" core
    includes "($game|scenes|app)/" ui
    includes "(scenes|app)/" ${game//|/ }
    includes "app/" scenes
    includes "SDL|sqlite3|curl/|openssl/|box2d/" --exclude-dir=platform .
} | grep .
