#!/usr/bin/env bash
# Builds one of the example games (examples/<example>) against the engine's CMake package under one prefix and
# nothing else, as a game's developer does, and checks that the package it found is that one:
#     build-example-against.sh <Zentho source folder> <example> <prefix> <build folder> <C++ compiler> [<flags>]
# The flags go to both the compiler and the linker, such as the sanitizers a packaged library was built with.
set -euo pipefail
source_dir=$1
example=$2
prefix=$3
build=$4
compiler=$5
flags=${6:-}

cmake -S "$source_dir/examples/$example" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
found=$(grep '^Zentho_DIR:' "$build/CMakeCache.txt")
if [ "$found" != "Zentho_DIR:PATH=$prefix/lib/cmake/Zentho" ] &&
    [ "$found" != "Zentho_DIR:PATH=$prefix/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake/Zentho" ]; then
    echo "the example found another Zentho: $found" >&2
    exit 1
fi
cmake --build "$build" -j 2
