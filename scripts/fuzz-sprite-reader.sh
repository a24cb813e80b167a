#!/usr/bin/env bash
# Fuzzes the sprite reader (scripts/fuzz.sh) from the shipped sprites and the broken variants in
# tests/fuzz/corpus/. Arguments go to libFuzzer; give a bound, for example
#     scripts/fuzz-sprite-reader.sh -max_total_time=30
#     scripts/fuzz-sprite-reader.sh -runs=10000000
set -euo pipefail
cd "$(dirname "$0")/.."
exec scripts/fuzz.sh fuzz_sprite_reader tests/fuzz/sprite.dict 8192 tests/fuzz/corpus sprites -- "$@"
