#!/usr/bin/env bash
# The game as a player installs it. Makes the Debian package from the build folder, shows its control
# information, checks it with lintian (any error fails) and its desktop entry with desktop-file-validate,
# unpacks it into a temporary root and runs the installed-program tests against <root>/usr/bin/zentho in an
# X server of their own.
#
#     installed-package.sh CPACK CPACK_CONFIG VERSION TEST_PROGRAM
set -euo pipefail
cpack=$1
config=$2
version=$3
test_program=$4
support="$(cd "$(dirname "$0")/../support" && pwd)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$support/make-debian-packages.sh" "$cpack" "$config" "$work/package"
deb="$work/package/zentho_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    echo "installed-package: no $(basename "$deb"); CPack made:" >&2
    ls "$work/package" >&2
    exit 1
fi
dpkg-deb --info "$deb"

echo "lintian:"
lintian --fail-on error --display-info "$deb"

dpkg-deb --extract "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/zentho.desktop"

ZENTHO_INSTALLED_ROOT="$work/root" "$support/run-in-xvfb.sh" "$test_program"
