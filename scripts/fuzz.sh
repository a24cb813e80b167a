#!/usr/bin/env bash
# Builds one of the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in build-fuzz/
# and fuzzes it. A crash, a hang, a sanitizer report, a leak or a single allocation over 16 MB fails the run,
# and the input that caused it is left in build-fuzz/artifacts/. Used by the scripts named after each
# target:
#     scripts/fuzz.sh TARGET DICTIONARY MAX_LEN SEED_FOLDER... -- LIBFUZZER_OPTION...
# A later option replaces an earlier one of the same name. ZENTHO_FUZZ_BUILD names another build folder and
# ZENTHO_FUZZ_JOBS the jobs it builds with (all the processors by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZENTHO_FUZZ_BUILD:-build-fuzz}
jobs=${ZENTHO_FUZZ_JOBS:-$(nproc)}

target=$1
dictionary=$2
max_len=$3
shift 3
seeds=()
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    seeds+=("$1")
    shift
done
[ "$#" -gt 0 ] && shift

scripts/install-packages.sh clang-14 libclang-rt-14-dev make cmake pkg-config libsfml-dev libopenal-dev libx11-dev libfreetype-dev

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DZENTHO_FUZZ=ON \
    -DZENTHO_BUILD_TESTS=OFF -DZENTHO_BUILD_BENCHMARKS=OFF
cmake --build "$build" --target "$target" -j "$jobs"

# New inputs go to the first corpus directory, one per target; the committed seeds are only read.
mkdir -p "$build/corpus/$target" "$build/artifacts"
"$build/tests/fuzz/$target" -dict="$dictionary" -max_len="$max_len" -timeout=10 \
    -rss_limit_mb=512 -malloc_limit_mb=16 -artifact_prefix="$build/artifacts/$target-" "$@" \
    "$build/corpus/$target" "${seeds[@]}"
