#!/usr/bin/env bash
# Builds the game's program for arm64 as one static binary, with the headless platform as its only one, so
# that `qemu-aarch64 OUT/zentho --verify FILE` checks a replay on a second processor family. It compiles the
# engine's modules (core to loop), its headless platform and the game's sources (without
# the score server's client, which needs a network library built for arm64) directly with Debian's
# aarch64-linux-gnu-g++, with the floating-point options the engine's CMake package gives every game.
# Arguments: the output folder, and the version the program tells. Only what changed since the last build is
# compiled again.
set -euo pipefail
out=$1
version=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
compiler=${ZENTHO_ARM64_CXX:-aarch64-linux-gnu-g++}
jobs=${ZENTHO_ARM64_JOBS:-4}

mkdir -p "$out/objects"
cd "$source_dir"
sources=$(ls engine/core/*.cpp engine/world/*.cpp engine/resources/*.cpp engine/input/*.cpp engine/display/*.cpp \
              engine/loop/*.cpp engine/platform/*.cpp engine/platform/headless/*.cpp game/main.cpp game/*/*.cpp |
              grep -v '^game/program/ScoreS')
flags=(-std=c++17 -O2 -ffp-contract=off -Wall -Wextra -Iengine -Igame -isystem /usr/include/stb "-DZENTHO_VERSION=\"$version\""
       '-DZENTHO_DATA_FROM_PROGRAM="../share/zentho"')

compile() {
    local source=$1
    local object="$out/objects/${source//\//_}.o"
    if [ ! "$object" -nt "$source" ] || [ -n "$(find engine/zn game -name '*.h' -newer "$object" -print -quit)" ]; then
        "$compiler" "${flags[@]}" -c "$source" -o "$object"
    fi
}
export -f compile
export out compiler
export flags_text="${flags[*]}"
printf '%s\n' $sources | xargs -P "$jobs" -I{} bash -c "$(declare -p flags); compile {}"
"$compiler" -static -pthread -o "$out/zentho" $(printf "$out/objects/%s.o " $(printf '%s\n' $sources | tr '/' '_'))
