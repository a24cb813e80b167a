#!/usr/bin/env bash
# Checks the game's Debian package as a player gets it: shows its control information, checks it with
# lintian (any error fails) and its desktop entry with desktop-file-validate, unpacks it into a temporary
# root, checks its programs' hardening when ZENTHO_EXPECT_HARDENED is 1 (a package of an optimized build), and
# runs the installed-program tests against <root>/usr/games/zentho in an X server of their own,
# with no library path set, so that the program finds everything it needs in the package alone.
#
#     check-package.sh DEB TEST_PROGRAM
set -euo pipefail
deb=$1
test_program=$2
support="$(cd "$(dirname "$0")/../support" && pwd)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb --info "$deb"

echo "lintian:"
lintian --fail-on error --display-info "$deb"

dpkg-deb --extract "$deb" "$work/root"
if [ "${ZENTHO_EXPECT_HARDENED:-0}" = 1 ]; then
    echo "hardening:"
    "$(dirname "$0")/check-hardening.sh" "$work/root"
fi
desktop-file-validate "$work/root/usr/share/applications/zentho.desktop"

unset LD_LIBRARY_PATH
ZENTHO_INSTALLED_ROOT="$work/root" "$support/run-in-xvfb.sh" "$test_program"
