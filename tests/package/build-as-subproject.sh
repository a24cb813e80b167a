#!/usr/bin/env bash
# Configures the game project in subproject/, which pulls the engine in from the source folder, once with
# add_subdirectory and once with FetchContent (its configuring checks what Zentho defines there), builds the
# first, and checks that installing it installs nothing of Zentho's:
#     build-as-subproject.sh <Zentho source folder> <work folder> <C++ compiler>
# The build folders are kept from one run to the next, so that a second run builds only what changed; every
# run configures them again, and so checks again.
set -euo pipefail

source_dir=$1
work=$2
compiler=$3
here=$(cd "$(dirname "$0")" && pwd)

for way in FetchContent add_subdirectory; do
    cmake -S "$here/subproject" -B "$work/$way" -DCMAKE_CXX_COMPILER="$compiler" \
        -DZENTHO_SOURCE_DIR="$source_dir" -DPULL_ZENTHO_WITH="$way"
done
cmake --build "$work/add_subdirectory" -j 2

rm -rf "$work/installed"
cmake --install "$work/add_subdirectory" --prefix "$work/installed"
if [ -e "$work/installed" ]; then
    echo "installing the project installed:" >&2
    find "$work/installed" >&2
    exit 1
fi
