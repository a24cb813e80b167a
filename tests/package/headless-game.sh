#!/usr/bin/env bash
# The tree built with the headless platform alone: its tests pass, and the game checks every recorded game,
# as the desktop's does:
#     headless-game.sh <Zentho source folder> <work folder> <C++ compiler>
# The whole tree is configured with ZENTHO_PLATFORMS=headless while CMake may find none of SFML, X11, OpenAL
# and FreeType, and built: the engine's tests that need no window, the program and its run folder. The tests
# must pass; the program must link none of those libraries, verify each replay in tests/replays/ (its own
# score and steps, as it reports them), and refuse to start a game with the reason: no platform in it shows
# one.
set -euo pipefail
source_dir=$1
work=$2
compiler=$3
no_find=()
for package in SFML X11 OpenAL Freetype; do
    no_find+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON")
done

fail() {
    echo "headless-game: $*" >&2
    exit 1
}

rm -rf "$work"
cmake -S "$source_dir" -B "$work" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" \
    -DZENTHO_PLATFORMS=headless -DZENTHO_SANITIZE=OFF "${no_find[@]}"
cmake --build "$work" -j 2
ctest --test-dir "$work" -j 2 --output-on-failure >"$work/tests.log" || {
    tail -n 40 "$work/tests.log" >&2
    fail "the headless build's tests fail"
}
grep -qE '^100% tests passed, 0 tests failed out of [1-9]' "$work/tests.log" || fail "the headless build ran no tests"
run="$work/run"
if readelf -d "$run/zentho" | grep NEEDED | grep -iE 'sfml|X11|openal|freetype'; then
    fail "the headless game needs a desktop library"
fi

count=0
for replay in "$source_dir"/tests/replays/*.replay; do
    (cd "$run" && ./zentho --verify "$replay") || fail "$(basename "$replay") does not verify"
    count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no recorded games in $source_dir/tests/replays"

if (cd "$run" && ./zentho >"$work/start.out" 2>&1); then
    fail "the headless game started a game"
fi
grep -q "Cannot open a window: this build of the engine has no platform that shows one (it has headless)" \
    "$work/start.out" || fail "starting a game says: $(cat "$work/start.out")"
echo "the headless build's tests pass; its game verifies $count recorded games and refuses to start one"
