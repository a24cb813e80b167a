#!/usr/bin/env bash
# The engine as a game's developer installs it from its Debian packages. Makes the packages from the build
# folder: the runtime libzentho<major.minor>, libzentho-dev and libzentho-doc. Shows each one's control
# information and contents, checks it with lintian (any error or warning fails), checks what it holds and
# what it depends on, asks apt-get whether they install together (simulated), and unpacks the three into
# one empty root with dpkg-deb -x (no file in two of them). There it checks that find_package(Zentho)
# answers this version only, that the public headers compile with SFML's, X11's and OpenAL's out of reach,
# builds and runs an outside program three ways (build-outside-program.sh), and builds the example games
# copied from libzentho-doc as the guide says, against that root and nothing else:
#     engine-package.sh <CPack> <CPack config> <version> <Zentho source folder> <C++ compiler> [<flags>]
# The flags (a CMake list) are the ones the build compiled and linked the engine with, such as its
# sanitizers: the programs need them too to link with the packaged libraries.
set -euo pipefail
cpack=$1
config=$2
version=$3
source_dir=$4
compiler=$5
flags=${6:-}
flags=${flags//;/ }
here=$(cd "$(dirname "$0")" && pwd)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
runtime="libzentho${version%.*}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "engine-package: $*" >&2
    exit 1
}

dev=$("$here/../support/make-debian-packages.sh" "$cpack" "$config" "$work/package" libzentho-dev "$version")
runtime_deb="$work/package/${runtime}_${version}_$(dpkg --print-architecture).deb"
doc_deb="$work/package/libzentho-doc_${version}_all.deb"
for deb in "$runtime_deb" "$dev" "$doc_deb"; do
    [ -f "$deb" ] || fail "CPack made no $(basename "$deb")"
    dpkg-deb --info "$deb"
    dpkg-deb --contents "$deb"
    echo "lintian $(basename "$deb"):"
    lintian --fail-on error,warning --display-info "$deb"
done

# Whether the package's field (Depends, Recommends...) names the given relation.
expect_relation() {
    local deb=$1 field=$2 relation=$3
    dpkg-deb --field "$deb" "$field" | tr ',' '\n' | sed 's/^ *//' >"$work/relations"
    grep -qxF "$relation" "$work/relations" ||
        fail "$(basename "$deb"): $field does not name \"$relation\": $(dpkg-deb --field "$deb" "$field")"
}
expect_relation "$dev" Depends "$runtime (= $version)"
expect_relation "$dev" Depends "libsfml-dev (>= 2.5)"
expect_relation "$dev" Recommends fonts-dejavu-core
expect_relation "$doc_deb" Recommends fonts-dejavu-core
[[ "$(dpkg-deb --field "$runtime_deb" Depends)" == *libsfml-graphics* ]] || fail "$runtime does not depend on SFML"
# The loader's cache follows libc's trigger; the library's shlibs file names the runtime package.
dpkg-deb --control "$runtime_deb" "$work/runtime-control"
grep -qx 'activate-noawait ldconfig' "$work/runtime-control/triggers" || fail "$runtime activates no ldconfig trigger"
grep -qx "libzentho ${version%.*} $runtime (= $version)" "$work/runtime-control/shlibs" ||
    fail "$runtime has no shlibs line for libzentho.so.${version%.*}"

# The three install together on this system: apt resolves their dependencies on one another and on the
# system's packages (simulated: nothing is installed).
apt-get install --simulate --no-install-recommends "$runtime_deb" "$dev" "$doc_deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log" >&2
    fail "apt-get would not install the three packages together"
}
for package in "$runtime" libzentho-dev libzentho-doc; do
    grep -q "^Conf $package " "$work/apt.log" || fail "apt-get would not set up $package: $(cat "$work/apt.log")"
done

# No file in two packages: dpkg would refuse to install the second.
for deb in "$runtime_deb" "$dev" "$doc_deb"; do
    dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }'
done | sort | uniq -d >"$work/shared-paths"
[ ! -s "$work/shared-paths" ] || fail "files in two packages: $(cat "$work/shared-paths")"

root="$work/root"
for deb in "$runtime_deb" "$dev" "$doc_deb"; do
    dpkg-deb -x "$deb" "$root"
done
# A file the package holds (its list is read whole: grep -q would cut dpkg-deb's output short).
expect_in() {
    local deb=$1 file=$2
    dpkg-deb --contents "$deb" | awk '{ print $6 }' >"$work/contents"
    grep -qxF "./$file" "$work/contents" || fail "$(basename "$deb") holds no /$file"
}
lib="usr/lib/$multiarch"
expect_in "$runtime_deb" "$lib/libzentho.so.$version"
expect_in "$runtime_deb" "$lib/libzentho.so.${version%.*}"
expect_in "$runtime_deb" "usr/share/doc/$runtime/copyright"
expect_in "$runtime_deb" "usr/share/doc/$runtime/changelog.gz"
for file in "$lib/libzentho.a" "$lib/libzentho.so" "$lib/pkgconfig/zentho.pc" "$lib/cmake/Zentho/ZenthoConfig.cmake" \
    "$lib/cmake/Zentho/ZenthoStaticTargets.cmake" "$lib/cmake/Zentho/ZenthoSharedTargets.cmake" \
    usr/include/zn/GameManager.h usr/share/doc/libzentho-dev/copyright usr/share/doc/libzentho-dev/CHANGELOG.md.gz; do
    expect_in "$dev" "$file"
done
for file in usr/share/doc/libzentho-doc/writing-a-game.md usr/share/doc/libzentho-doc/html/index.html \
    usr/share/doc/libzentho-doc/html/classzn_1_1WorldManager.html usr/share/doc/libzentho-doc/copyright \
    usr/share/doc/libzentho-doc/examples/basket/CMakeLists.txt usr/share/doc/libzentho-doc/examples/dungeon/main.cpp \
    usr/share/doc-base/libzentho-doc; do
    expect_in "$doc_deb" "$file"
done
# doc-base's entry names the reference's front page as the package has it.
index=$(sed -n 's/^Index: //p' "$root/usr/share/doc-base/libzentho-doc")
[ -f "$root$index" ] || fail "doc-base's index $index is not in libzentho-doc"
[ "$(readlink "$root/$lib/libzentho.so")" = "libzentho.so.${version%.*}" ] || fail "libzentho.so links elsewhere"
readelf -d "$root/$lib/libzentho.so.$version" | grep -q "SONAME.*\[libzentho.so.${version%.*}\]" ||
    fail "the library's soname is not libzentho.so.${version%.*}"
if find "$root" -path '*/platform/*' | grep -q .; then
    fail "the packages hold the engine's internal headers"
fi
diff -r "$source_dir/examples" "$root/usr/share/doc/libzentho-doc/examples" ||
    fail "libzentho-doc's examples differ from the source folder's"

cmake -S "$here/version" -B "$work/version" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_PREFIX_PATH="$root/usr" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DZENTHO_EXPECTED_VERSION="$version"

"$here/public-headers-alone.sh" "$root/usr/include" "$compiler"

mkdir -p "$work/outside"
"$here/build-outside-program.sh" "$root" "$work/outside" "$version" "$compiler" "$flags"

# The guide: copy an example out of /usr/share/doc/libzentho-doc/examples/ and build it there.
mkdir -p "$work/copied/examples"
for example in basket dungeon; do
    cp -r "$root/usr/share/doc/libzentho-doc/examples/$example" "$work/copied/examples/"
    "$here/../support/build-example-against.sh" "$work/copied" "$example" "$root/usr" "$work/$example" \
        "$compiler" "$flags"
    test -x "$work/$example/run/$example"
done
echo "the example games copied from libzentho-doc built against the packages alone"
