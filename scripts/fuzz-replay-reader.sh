#!/usr/bin/env bash
# Fuzzes the replay reader (scripts/fuzz.sh) from the recorded games in tests/replays/ and the broken
# variants in tests/fuzz/replay-corpus/. Arguments go to libFuzzer; give a bound, for example
#     scripts/fuzz-replay-reader.sh -max_total_time=30
set -euo pipefail
cd "$(dirname "$0")/.."
exec scripts/fuzz.sh fuzz_replay_reader tests/fuzz/replay.dict 65536 tests/fuzz/replay-corpus tests/replays \
    -- "$@"
