#!/usr/bin/env bash
# Records the corpus of replays in tests/replays/checkpointed/ again from the real program: builds the game
# as the run command does, then plays each creature's games with real keys (scripts/play-recorded-games.sh)
# in an X server of its own (Xvfb), with Mesa's software renderer and no sound output. Each replay carries
# the world's checkpoints. The test command verifies every replay there, and the older ones without
# checkpoints in tests/replays/, so a change to the game's rules that alters how a recorded game comes out
# fails it; run this on purpose after such a change, and look at the new replays with
# `zentho --replay FILE`. The older replays are kept as they were recorded, for the reading of replays
# without checkpoints. As root on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh g++ make cmake pkg-config libsfml-dev libopenal-dev libx11-dev libfreetype-dev \
    fonts-dejavu-core xvfb xdotool libgl1-mesa-dri

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZENTHO_BUILD_TESTS=OFF -DZENTHO_BUILD_BENCHMARKS=OFF
cmake --build build -j "$(nproc)" --target zentho zentho_run_dir

ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1 \
    tests/support/run-in-xvfb.sh scripts/play-recorded-games.sh build/run tests/replays/checkpointed
