#!/usr/bin/env bash
# Configures the source with its tests but without the game, builds that, and runs the tests it has: the
# engine's own, which link the engine and the test support only and draw with the installed font. Fails if
# the build has any of the game's targets or stages its run directory:
#     engine-tests-alone.sh <Zentho source folder> <work folder> <C++ compiler>
# The build folder is kept from one run to the next, so that a second run builds only what changed; every
# run configures it again, and so checks again.
set -euo pipefail

source_dir=$1
work=$2
compiler=$3

cmake -S "$source_dir" -B "$work" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$compiler" \
    -DZENTHO_BUILD_GAME=OFF -DZENTHO_BUILD_TESTS=ON -DZENTHO_BUILD_BENCHMARKS=OFF -DZENTHO_INSTALL=OFF
targets=$(cmake --build "$work" --target help)
for game_target in zentho_game zentho zentho_run_dir zentho_sounds; do
    if grep -qx "\.\.\. $game_target" <<<"$targets"; then
        echo "the build without the game has its target $game_target" >&2
        exit 1
    fi
done
cmake --build "$work" -j 3
if [ -e "$work/run" ]; then
    echo "the build without the game staged a run directory: $work/run" >&2
    exit 1
fi
# The engine's tests are all there: those of every module and of the engine's rooms.
listed=$(cd "$work" && ctest -N)
for expected in Dispatch. InterestLists. DisplayStart. EngineRooms; do
    if ! grep -q " $expected" <<<"$listed"; then
        echo "the build without the game has no test $expected*" >&2
        exit 1
    fi
done
(cd "$work" && ctest --output-on-failure -j 3)
