#!/usr/bin/env bash
# Remakes the README's pictures (docs/screenshots/) from the real program: builds the game as the run
# command does, then takes the pictures in an X server of its own (Xvfb), with Mesa's software renderer and
# no sound output, so it needs neither a display nor a GPU or sound card. As root on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh g++ make cmake pkg-config libsfml-dev libx11-dev libfreetype-dev fonts-dejavu-core \
    xvfb xdotool imagemagick x11-apps libgl1-mesa-dri

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZENTHO_BUILD_TESTS=OFF -DZENTHO_BUILD_BENCHMARKS=OFF
cmake --build build -j "$(nproc)" --target zentho zentho_run_dir

ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1 \
    tests/support/run-in-xvfb.sh scripts/take-screenshots.sh build/run docs/screenshots
