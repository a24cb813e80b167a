#!/usr/bin/env bash
# Fuzzes the replay reader (scripts/fuzz.sh) from the recorded games in tests/replays/ and the broken
# variants in tests/fuzz/replay-corpus/, with inputs up to the 16 MB that the reader takes. Each input read
# as a replay is played to its end twice, so the time limit per input is that of the slowest file the reader
# takes, and one allocation may hold the text written back from an input of the largest size. Arguments go
# to libFuzzer; give a bound, for example
#     scripts/fuzz-replay-reader.sh -max_total_time=30
set -euo pipefail
cd "$(dirname "$0")/.."
exec scripts/fuzz.sh fuzz_replay_reader tests/fuzz/replay.dict 16777216 tests/fuzz/replay-corpus tests/replays \
    -- -timeout=300 -rss_limit_mb=2048 -malloc_limit_mb=64 "$@"
