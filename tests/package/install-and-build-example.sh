#!/usr/bin/env bash
# Installs the engine as a user does and builds the example games against the installed package alone:
#     install-and-build-example.sh <Zentho source folder> <work folder> <C++ compiler>
# The engine is configured here on its own (no game, no tests, no sanitizers), built in Release and
# installed into <work>/prefix, which is made afresh; find_package(Zentho) must answer its own minor version
# there and refuse the ones before and after it; each example is then configured with nothing but
# CMAKE_PREFIX_PATH=<work>/prefix and built in <work>/<example> (its run folder is <work>/<example>/run).
set -euo pipefail

source_dir=$1
work=$2
compiler=$3
prefix="$work/prefix"

rm -rf "$prefix" "$work/basket" "$work/dungeon"
cmake -S "$source_dir" -B "$work/engine" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" \
    -DZENTHO_BUILD_GAME=OFF -DZENTHO_BUILD_TESTS=OFF -DZENTHO_BUILD_BENCHMARKS=OFF -DZENTHO_SANITIZE=OFF
cmake --build "$work/engine" -j 2
cmake --install "$work/engine" --prefix "$prefix"

# The package's layout: the library of both kinds, in the multiarch folder, the public headers under
# include/zn/, the CMake package files and pkg-config's; the internal header stays behind.
lib="lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
for file in "$lib/libzentho.a" "$lib/libzentho.so" include/zn/WorldManager.h include/zn/GameManager.h \
    "$lib/cmake/Zentho/ZenthoConfig.cmake" "$lib/cmake/Zentho/ZenthoConfigVersion.cmake" "$lib/pkgconfig/zentho.pc"; do
    if [ ! -f "$prefix/$file" ]; then
        echo "not installed: $file" >&2
        exit 1
    fi
done
if find "$prefix" -name DisplayConnection.h | grep -q .; then
    echo "the internal header DisplayConnection.h is installed" >&2
    exit 1
fi

cmake -S "$(dirname "$0")/version" -B "$work/version" -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
    -DZENTHO_EXPECTED_VERSION="$(sed -n 's/^project(Zentho VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")"

for example in basket dungeon; do
    "$(dirname "$0")/../support/build-example-against.sh" "$source_dir" "$example" "$prefix" "$work/$example" "$compiler"
done
