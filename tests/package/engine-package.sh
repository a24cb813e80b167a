#!/usr/bin/env bash
# The engine as a game's developer installs it from its Debian package. Makes the packages from the build
# folder, shows libzentho-dev's control information and contents, checks it with lintian (any error
# fails), unpacks it alone into an empty root with dpkg-deb -x, checks that find_package(Zentho) there
# answers this version only, that its public headers compile with SFML's, X11's and OpenAL's out of reach,
# and builds examples/basket against that root and nothing else:
#     engine-package.sh <CPack> <CPack config> <version> <Zentho source folder> <C++ compiler> [<flags>]
# The flags (a CMake list) are the ones the build compiled and linked the engine with, such as its
# sanitizers: the example needs them too to link with the packaged library.
set -euo pipefail
cpack=$1
config=$2
version=$3
source_dir=$4
compiler=$5
flags=${6:-}
flags=${flags//;/ }
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/../support/make-debian-packages.sh" "$cpack" "$config" "$work/package"
deb="$work/package/libzentho-dev_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    echo "engine-package: no $(basename "$deb"); CPack made:" >&2
    ls "$work/package" >&2
    exit 1
fi
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

echo "lintian:"
lintian --fail-on error --display-info "$deb"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/lib/libzentho_engine.a usr/include/zn/GameManager.h usr/lib/cmake/Zentho/ZenthoConfig.cmake \
    usr/share/doc/libzentho-dev/copyright; do
    if [ ! -f "$root/$file" ]; then
        echo "engine-package: the package holds no /$file" >&2
        exit 1
    fi
done
if find "$root" -path '*/platform/*' | grep -q .; then
    echo "engine-package: the package holds the engine's internal headers" >&2
    exit 1
fi

cmake -S "$here/version" -B "$work/version" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_PREFIX_PATH="$root/usr" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DZENTHO_EXPECTED_VERSION="$version"

"$here/public-headers-alone.sh" "$root/usr/include" "$compiler"

cmake -S "$source_dir/examples/basket" -B "$work/basket" -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCMAKE_PREFIX_PATH="$root/usr" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
found=$(grep '^Zentho_DIR:' "$work/basket/CMakeCache.txt")
if [ "$found" != "Zentho_DIR:PATH=$root/usr/lib/cmake/Zentho" ]; then
    echo "engine-package: the example found another Zentho: $found" >&2
    exit 1
fi
cmake --build "$work/basket" -j 2
test -x "$work/basket/run/basket"
echo "examples/basket built against libzentho-dev alone"
