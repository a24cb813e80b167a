#!/usr/bin/env bash
# Fuzzes the REXPaint image reader (scripts/fuzz.sh) from the small images in tests/fuzz/xp-corpus/
# (written by tests/fuzz/make-xp-seeds.py: two layers with transparent cells, optional gzip header fields,
# a cut-short file). Arguments go to libFuzzer; give a bound, for example
#     scripts/fuzz-xp-reader.sh -max_total_time=30
set -euo pipefail
cd "$(dirname "$0")/.."
exec scripts/fuzz.sh fuzz_xp_reader tests/fuzz/xp.dict 65536 tests/fuzz/xp-corpus -- "$@"
