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
support="$(cd "$(dirname "$0")/../support" && pwd)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb=$("$support/make-debian-packages.sh" "$cpack" "$config" "$work/package" zentho "$version")
"$(dirname "$0")/check-package.sh" "$deb" "$test_program"
