#!/bin/sh
# Runs clang-tidy over the given sources, or all but the tests. Usage: tools/tidy.sh JOBS [FILE...]
set -eu
jobs=$1
shift

# Clang can't read GCC's precompiled headers, so it gets the build's commands without them.
mkdir -p build/tidy
sed -E 's/ -(Winvalid-pch|fpch-preprocess|Wno-restrict|Werror)//g; s/ -include [^ ]*cmake_pch.hxx//' \
    build/compile_commands.json >build/tidy/compile_commands.json

if [ $# -gt 0 ]; then printf '%s\n' "$@"; else find src tools -name '*.cpp'; fi |
    xargs -n 1 -P "$jobs" clang-tidy --quiet -p build/tidy
