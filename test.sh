#!/usr/bin/env bash
# Sets up what is missing, builds everything (Debug, with tests and benchmarks) and the game for the web, and
# runs every test, the engine's package tests and the web build's included, builds the engine's API
# reference, then builds the tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs them
# all once more (the web build's tests run once, with the first build).
# Tests that need a window run in an X server of their own (Xvfb) with Mesa's software renderer, and
# sound goes to OpenAL Soft's null output, so neither a GPU nor a sound card is needed.
set -euo pipefail
cd "$(dirname "$0")"

# dpkg-dev, lintian and desktop-file-utils make and check the game's Debian package; doxygen builds the
# engine's API reference. zentho --submit and the score server are built from cpp-httplib and
# nlohmann-json, the server also from SQLite, libpq and OpenSSL's libcrypto, and its tests start a
# PostgreSQL of their own. The replay corpus is also checked by the game built for arm64 with
# g++-aarch64-linux-gnu and run under qemu-aarch64 from qemu-user. kitty (with the keyboard protocol) and
# xterm (without it) play the game on the terminal platform under Xvfb.
scripts/install-packages.sh g++ make cmake pkg-config libsfml-dev libopenal-dev libx11-dev libfreetype-dev \
    fonts-dejavu-core libgtest-dev libbenchmark-dev xvfb libxtst-dev libxdamage-dev libgl1-mesa-dri \
    dpkg-dev lintian desktop-file-utils doxygen kitty xterm \
    libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libpq-dev libssl-dev postgresql \
    g++-aarch64-linux-gnu qemu-user

export ALSOFT_DRIVERS=null
export LIBGL_ALWAYS_SOFTWARE=1

# The web build, whose tests the plain build runs: the recorded games under Node.js and the page in Debian's
# Chromium, driven by playwright-core (installed from its lock file; it downloads no browser).
scripts/build-web.sh
scripts/install-packages.sh chromium
command -v npm >/dev/null || scripts/install-packages.sh npm
(cd tests/web && npm ci --no-audit --no-fund)

# Configures a Debug build with tests in the directory, with the extra CMake options, builds it and runs
# every test in it.
build_and_test() {
    local directory=$1
    shift
    cmake -S . -B "$directory" -DCMAKE_BUILD_TYPE=Debug -DZENTHO_BUILD_TESTS=ON "$@"
    cmake --build "$directory" -j "$(nproc)"
    (cd "$directory" && ctest --output-on-failure -j "$(nproc)")
}

build_and_test build-test -DZENTHO_BUILD_BENCHMARKS=ON -DZENTHO_WEB_BUILD_DIR="$PWD/build-web"
# The engine's API reference: any Doxygen warning, such as an undocumented public member, fails it.
cmake --build build-test --target docs
# Any memory fault, leak or undefined behaviour fails the test it happens in. The benchmarks are left out:
# they only cost build time here.
build_and_test build-asan -DZENTHO_BUILD_BENCHMARKS=OFF -DZENTHO_SANITIZE=ON
