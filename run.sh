#!/usr/bin/env bash
# Sets up what is missing, builds the game (Release), stages its run directory and starts it there, once it
# is sure that there is a display to open the window in.
set -euo pipefail
cd "$(dirname "$0")"

# dpkg-dev lets the same build make the game's Debian package (see the README).
scripts/install-packages.sh g++ make cmake pkg-config libsfml-dev libopenal-dev libx11-dev libfreetype-dev \
    fonts-dejavu-core dpkg-dev

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZENTHO_BUILD_TESTS=OFF -DZENTHO_BUILD_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"

scripts/check-display.sh build/tools/zentho_display_probe
cd build/run
exec ./zentho
