#!/usr/bin/env bash
# The game as a player installs it. Makes the Debian package from the build folder and checks it with
# check-package.sh.
#
#     installed-package.sh CPACK CPACK_CONFIG VERSION TEST_PROGRAM
set -euo pipefail
cpack=$1
config=$2
version=$3
test_program=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The package holds what the build made before its tests ran; the test builds nothing. CPack would first
# make the build's "preinstall" target, which under Makefiles builds the whole tree, from inside a test
# and beside the tests running at the same time. A Ninja build has no such target, so naming that
# generator leaves the step out; CPack then runs the build's install rules as it always does.
"$cpack" -G DEB --config "$config" -D CPACK_CMAKE_GENERATOR=Ninja -B "$work/package" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb="$work/package/zentho_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    echo "installed-package: no $(basename "$deb"); CPack made:" >&2
    ls "$work/package" >&2
    exit 1
fi
"$(dirname "$0")/check-package.sh" "$deb" "$test_program"
