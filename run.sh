#!/usr/bin/env bash
# Sets up what is missing, builds the game (Release), stages its run directory and starts it there, once it
# is sure that there is a display to open the window in.
#
# ./run.sh --web builds the game for the web instead (scripts/build-web.sh) and serves build-web/site/ on
# 127.0.0.1, port 8000 or $ZENTHO_WEB_PORT (0 for any free port), printing the address to open.
set -euo pipefail
cd "$(dirname "$0")"

if [ "${1:-}" = "--web" ]; then
    scripts/build-web.sh
    exec node web/serve.mjs build-web/site "${ZENTHO_WEB_PORT:-8000}"
fi

# dpkg-dev lets the same build make the game's Debian package (see the README); cpp-httplib and
# nlohmann-json are what zentho --submit sends a game to a score server with.
scripts/install-packages.sh g++ make cmake pkg-config libsfml-dev libopenal-dev libx11-dev libfreetype-dev \
    fonts-dejavu-core dpkg-dev libcpp-httplib-dev nlohmann-json3-dev

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZENTHO_BUILD_TESTS=OFF -DZENTHO_BUILD_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"

scripts/check-display.sh build/tools/zentho_display_probe
cd build/run
exec ./zentho
