#!/usr/bin/env bash
# Makes the build's Debian packages into a folder, showing CPack's output only when it fails, and prints the
# path of the one named PACKAGE; when CPack made no such package, says what it made instead and fails:
#     make-debian-packages.sh CPACK CPACK_CONFIG FOLDER PACKAGE VERSION
# The packages hold what the build made before its tests ran; a test builds nothing. CPack would first make
# the build's "preinstall" target, which under Makefiles builds the whole tree, from inside a test and beside
# the tests running at the same time. A Ninja build has no such target, so naming that generator leaves the
# step out; CPack then runs the build's install rules as it always does.
set -euo pipefail
cpack=$1
config=$2
folder=$3
package=$4
version=$5

mkdir -p "$folder"
"$cpack" -G DEB --config "$config" -D CPACK_CMAKE_GENERATOR=Ninja -B "$folder" >"$folder/cpack.log" 2>&1 || {
    cat "$folder/cpack.log" >&2
    exit 1
}
# A package of the machine's architecture, or of none ("all", such as documentation).
deb="$folder/${package}_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    deb="$folder/${package}_${version}_all.deb"
fi
if [ ! -f "$deb" ]; then
    echo "no ${package}_${version} package; CPack made:" >&2
    ls "$folder" >&2
    exit 1
fi
echo "$deb"
