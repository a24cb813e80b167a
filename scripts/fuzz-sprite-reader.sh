#!/usr/bin/env bash
# Builds the sprite reader's libFuzzer target (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ and fuzzes it from the shipped sprites and the broken variants in tests/fuzz/corpus/. A crash,
# a hang, a sanitizer report, a leak or a single allocation over 16 MB fails the run, and the input that
# caused it is left in build-fuzz/artifacts/. Arguments go to libFuzzer; give a bound, for example
#     scripts/fuzz-sprite-reader.sh -max_total_time=30
#     scripts/fuzz-sprite-reader.sh -runs=10000000
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-14 libclang-rt-14-dev make cmake pkg-config libsfml-dev libopenal-dev libx11-dev

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DZENTHO_FUZZ=ON \
    -DZENTHO_BUILD_TESTS=OFF -DZENTHO_BUILD_BENCHMARKS=OFF
cmake --build build-fuzz --target fuzz_sprite_reader -j "$(nproc)"

# New inputs go to the first corpus directory; the committed ones are only read.
mkdir -p build-fuzz/corpus build-fuzz/artifacts
build-fuzz/tests/fuzz/fuzz_sprite_reader -dict=tests/fuzz/sprite.dict -max_len=8192 -timeout=10 \
    -rss_limit_mb=512 -malloc_limit_mb=16 -artifact_prefix=build-fuzz/artifacts/ "$@" \
    build-fuzz/corpus tests/fuzz/corpus sprites
