#!/usr/bin/env bash
# The game's package made from a build whose engine is a shared library: configures such a build of the
# game alone (plain Release, whatever the surrounding build is) in <work>, makes the packages with the
# build's own "package" target, as a user does, and checks the game's with check-package.sh, which checks
# that it depends on the engine's runtime package instead of holding the library, unpacks both, checks the
# hardening of what they hold and starts the unpacked program with no library path set.
#
#     shared-engine-package.sh <Zentho source folder> <work folder> <C++ compiler> VERSION TEST_PROGRAM
set -euo pipefail
source_dir=$1
work=$2
compiler=$3
version=$4
test_program=$5

rm -f "$work"/*.deb
cmake -S "$source_dir" -B "$work" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" \
    -DBUILD_SHARED_LIBS=ON -DZENTHO_BUILD_TESTS=OFF -DZENTHO_BUILD_BENCHMARKS=OFF -DZENTHO_SANITIZE=OFF
cmake --build "$work" -j 2 --target package

architecture=$(dpkg --print-architecture)
ZENTHO_INSTALLED_SHARED_ENGINE=1 ZENTHO_EXPECT_HARDENED=1 "$(dirname "$0")/check-package.sh" \
    "$work/zentho_${version}_$architecture.deb" "$test_program" "$work/libzentho${version%.*}_${version}_$architecture.deb"
