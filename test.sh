#!/usr/bin/env bash
# Sets up what is missing, builds everything (Debug, with tests and benchmarks) and runs every test.
# Tests that need a window run in an X server of their own (Xvfb) with Mesa's software renderer, and
# sound goes to OpenAL Soft's null output, so neither a GPU nor a sound card is needed.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh g++ make cmake pkg-config libsfml-dev libx11-dev fonts-dejavu-core \
    libgtest-dev libbenchmark-dev xvfb libxtst-dev libgl1-mesa-dri

export ALSOFT_DRIVERS=null
export LIBGL_ALWAYS_SOFTWARE=1

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZENTHO_BUILD_TESTS=ON -DZENTHO_BUILD_BENCHMARKS=ON
cmake --build build-test -j "$(nproc)"
cd build-test
ctest --output-on-failure -j "$(nproc)"
