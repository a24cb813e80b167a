#!/usr/bin/env bash
# Builds the game for the web with Emscripten, as root on Debian 12: build-web/site/ (index.html, page.js,
# scores.js, touch.js, watch.js, scores-server.txt, zentho.js, zentho.wasm, zentho.data), build-web/zentho-web.zip of the same
# files, and build-web/run/zentho.js, the program that checks replays under Node.js. Installs what is
# missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

# The host tools (the sound synthesizer and the glyph baker) need SFML's audio and FreeType; Emscripten's
# optimizer needs acorn; opus-tools compresses the music.
scripts/install-packages.sh g++ make cmake pkg-config libsfml-dev libfreetype-dev fonts-dejavu-core \
    emscripten node-acorn nodejs opus-tools

# Emscripten's optimizer looks for Debian's Node.js modules there.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release
cmake --build build-web -j "$(nproc)"
