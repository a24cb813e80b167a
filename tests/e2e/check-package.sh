#!/usr/bin/env bash
# Checks the game's Debian package as a player gets it: shows its control information, checks it with
# lintian (any error fails) and its desktop entry with desktop-file-validate, unpacks it into a temporary
# root, checks its programs' hardening when ZENTHO_EXPECT_HARDENED is 1 (a package of an optimized build), and
# runs the installed-program tests against <root>/usr/games/zentho in an X server of their own,
# with no library path set, so that the program finds everything it needs in the package alone. A game
# built with a shared engine depends on the engine's runtime package instead of holding the library: given
# that package, the script checks the dependency and that the game's package holds no engine, and unpacks
# the runtime package into the same root.
#
#     check-package.sh DEB TEST_PROGRAM [RUNTIME_DEB]
set -euo pipefail
deb=$1
test_program=$2
runtime_deb=${3:-}
support="$(cd "$(dirname "$0")/../support" && pwd)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb --info "$deb"

echo "lintian:"
lintian --fail-on error --display-info "$deb"

dpkg-deb --extract "$deb" "$work/root"
if [ -n "$runtime_deb" ]; then
    runtime=$(dpkg-deb --field "$runtime_deb" Package)
    version=$(dpkg-deb --field "$runtime_deb" Version)
    dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed 's/^ *//' >"$work/depends"
    if ! grep -qxF "$runtime (= $version)" "$work/depends"; then
        echo "check-package: the game does not depend on $runtime (= $version)" >&2
        exit 1
    fi
    if find "$work/root" -name 'libzentho*' | grep -q .; then
        echo "check-package: the game's package holds an engine of its own" >&2
        exit 1
    fi
    echo "lintian $(basename "$runtime_deb"):"
    lintian --fail-on error,warning --display-info "$runtime_deb"
    dpkg-deb --extract "$runtime_deb" "$work/root"
fi
if [ "${ZENTHO_EXPECT_HARDENED:-0}" = 1 ]; then
    echo "hardening:"
    "$(dirname "$0")/check-hardening.sh" "$work/root"
fi
desktop-file-validate "$work/root/usr/share/applications/zentho.desktop"

unset LD_LIBRARY_PATH
ZENTHO_INSTALLED_ROOT="$work/root" "$support/run-in-xvfb.sh" "$test_program"
