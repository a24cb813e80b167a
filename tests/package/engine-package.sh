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

deb=$("$here/../support/make-debian-packages.sh" "$cpack" "$config" "$work/package" libzentho-dev "$version")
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

"$here/../support/build-example-against.sh" "$source_dir" basket "$root/usr" "$work/basket" "$compiler" "$flags"
test -x "$work/basket/run/basket"
echo "examples/basket built against libzentho-dev alone"
