#!/usr/bin/env bash
# Builds the program in outside/ against the engine unpacked under <root> (its /usr), in three ways, and
# runs each build: with CMake and the static library, with CMake and the shared one, and with pkg-config and
# a plain compiler command. The shared builds run with the root's library folder on their library path
# (and are linked with no run path of their own, so that nothing else could find the library for them):
#     build-outside-program.sh <root> <work folder> <version> <C++ compiler> [<flags>]
# The flags go to the compiler and the linker, such as the sanitizers the packaged libraries were built with.
set -euo pipefail
root=$1
work=$2
version=$3
compiler=$4
flags=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
libdir="$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
soname="libzentho.so.${version%.*}"
expected="outside: the walker is at 16 8"

fail() {
    echo "build-outside-program: $*" >&2
    exit 1
}

# Runs a build of the program and checks what it prints, with the given library path (empty: none).
run_outside() {
    local program=$1 library_path=$2 printed
    printed=$(env -u LD_LIBRARY_PATH ${library_path:+LD_LIBRARY_PATH="$library_path"} "$program") ||
        fail "$program failed"
    [ "$printed" = "$expected" ] || fail "$program printed \"$printed\", not \"$expected\""
}

# Checks that a build of the program needs the shared library (yes) or not (no), and where it finds it.
check_link() {
    local program=$1 needs=$2 resolved
    if readelf -d "$program" | grep -q "NEEDED.*\[$soname\]"; then
        [ "$needs" = yes ] || fail "$program needs $soname although linked statically"
        resolved=$(LD_LIBRARY_PATH="$libdir" ldd "$program" | awk -v name="$soname" '$1 == name { print $3 }')
        [ "$resolved" = "$libdir/$soname" ] || fail "$program finds $soname at \"$resolved\", not in the root"
    else
        [ "$needs" = no ] || fail "$program does not need $soname"
    fi
}

for kind in static shared; do
    build="$work/cmake-$kind"
    use_static=OFF
    [ "$kind" = static ] && use_static=ON
    cmake -S "$here/outside" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_PREFIX_PATH="$root/usr" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DZENTHO_USE_STATIC_LIBS=$use_static -DCMAKE_SKIP_RPATH=ON \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$build.log" || {
        cat "$build.log" >&2
        fail "configuring the $kind build failed"
    }
    grep -q "Zentho::engine is the $kind library" "$build.log" || fail "the $kind build got another library"
    cmake --build "$build" >>"$build.log" || {
        cat "$build.log" >&2
        fail "the $kind build failed"
    }
done
check_link "$work/cmake-static/outside" no
run_outside "$work/cmake-static/outside" ""
check_link "$work/cmake-shared/outside" yes
run_outside "$work/cmake-shared/outside" "$libdir"
echo "CMake: the static and the shared builds run"

export PKG_CONFIG_PATH="$libdir/pkgconfig"
[ "$(pkg-config --modversion zentho)" = "$version" ] || fail "pkg-config knows no zentho $version there"
pkg_flags=$(pkg-config --cflags --libs zentho)
case " $pkg_flags " in
*" -I$root/usr/include "* | *" -I$libdir/pkgconfig/../../../include "*) ;;
*) fail "pkg-config's flags do not name the root's headers: $pkg_flags" ;;
esac
# shellcheck disable=SC2086 # the flags are words for the compiler
"$compiler" -std=c++17 $flags "$here/outside/main.cpp" -o "$work/pkg-config-outside" $pkg_flags
check_link "$work/pkg-config-outside" yes
run_outside "$work/pkg-config-outside" "$libdir"
echo "pkg-config: $pkg_flags; the build runs"
