#!/usr/bin/env bash
# An engine built with the headless platform alone, and a program that brings a platform of its own:
#     own-platform-package.sh <Zentho source folder> <work folder> <C++ compiler> [<another prefix>]
# The engine is configured on its own with ZENTHO_PLATFORMS=headless while CMake may find none of SFML, X11,
# OpenAL and FreeType, built and installed into <work>/prefix. Its CMake package must record the platforms
# and ask for none of those; its pkg-config file must require nothing. The program in own-platform/ is then
# built against it with CMake alone, static and shared, must link none of those libraries and must pass
# all its checks; started on the engine's default platform, it must be refused with the reason. With
# <another prefix> (an engine installed with the desktop platform), the program is built and checked
# against that one too.
set -euo pipefail
source_dir=$1
work=$2
compiler=$3
other_prefix=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
prefix="$work/prefix"
libdir="$prefix/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
hidden_packages=(SFML X11 OpenAL Freetype)
no_find=()
for package in "${hidden_packages[@]}"; do
    no_find+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON")
done

fail() {
    echo "own-platform-package: $*" >&2
    exit 1
}

rm -rf "$work"
cmake -S "$source_dir" -B "$work/engine" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" \
    -DZENTHO_PLATFORMS=headless -DZENTHO_BUILD_GAME=OFF -DZENTHO_BUILD_TESTS=OFF \
    -DZENTHO_BUILD_BENCHMARKS=OFF -DZENTHO_SANITIZE=OFF "${no_find[@]}"
if grep -E '^(SFML|X11|OpenAL|OPENAL|Freetype|FREETYPE)[A-Za-z_]*(DIR|INCLUDE|LIBRARY)' "$work/engine/CMakeCache.txt"; then
    fail "the headless engine's configuration looked for a desktop library"
fi
cmake --build "$work/engine" -j 2
cmake --install "$work/engine" --prefix "$prefix"

config="$libdir/cmake/Zentho/ZenthoConfig.cmake"
grep -qx 'set(ZENTHO_PLATFORMS "headless")' "$config" || fail "$config does not record the platforms as headless"
requires=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --print-requires-private zentho)
[ -z "$requires" ] || fail "pkg-config's zentho requires $requires"

for library in "$libdir/libzentho.so" "$libdir/libzentho.a"; do
    [ -f "$library" ] || fail "not installed: $library"
done
if readelf -d "$libdir/libzentho.so" | grep NEEDED | grep -iE 'sfml|X11|openal|freetype'; then
    fail "the headless engine's shared library needs a desktop library"
fi

# Builds the program in <work>/<label>-<kind> against a prefix, static or shared, runs it and checks what it
# says.
build_and_check() {
    local label=$1 against=$2 kind=$3 extra=("${@:4}") build program library_path printed
    build="$work/$label-$kind"
    local use_static=OFF
    [ "$kind" = static ] && use_static=ON
    cmake -S "$here/own-platform" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_PREFIX_PATH="$against" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DZENTHO_USE_STATIC_LIBS=$use_static "${extra[@]}" >"$build.log" || {
        cat "$build.log" >&2
        fail "configuring the $kind build against $against failed"
    }
    grep -q "Zentho::engine is the $kind library" "$build.log" || fail "the $kind build got another library"
    cmake --build "$build" >>"$build.log" || {
        cat "$build.log" >&2
        fail "the $kind build against $against failed"
    }
    program="$build/own-platform"
    library_path="$(dirname "$(find "$against" -name 'libzentho.so' | head -n 1)")"
    (cd "$build" && printed=$(LD_LIBRARY_PATH="$library_path" ./own-platform) &&
        [ "$printed" = "own platform: all checks pass" ]) || {
        (cd "$build" && LD_LIBRARY_PATH="$library_path" ./own-platform) >&2 || true
        fail "$program did not pass its checks"
    }
    echo "$program: all checks pass"
}

for kind in static shared; do
    build_and_check headless "$prefix" "$kind" "${no_find[@]}"
    program="$work/headless-$kind/own-platform"
    if readelf -d "$program" | grep NEEDED | grep -iE 'sfml|X11|openal|freetype'; then
        fail "$program needs a desktop library"
    fi
    if LD_LIBRARY_PATH="$libdir" ldd "$program" | grep -iE 'sfml|libX11|openal|freetype'; then
        fail "$program loads a desktop library"
    fi
    printed=$(cd "$(dirname "$program")" && LD_LIBRARY_PATH="$libdir" ./own-platform --default) &&
        fail "$program started on a build without a platform that shows a window"
    expected="own platform: the engine did not start: Cannot open a window: this build of the engine has no platform that shows one (it has headless)."
    [ "$printed" = "$expected" ] || fail "$program --default printed \"$printed\", not \"$expected\""
done
echo "the headless engine builds, installs and links no desktop library; its default start is refused"

if [ -n "$other_prefix" ]; then
    for kind in static shared; do
        build_and_check other "$other_prefix" "$kind"
    done
fi
