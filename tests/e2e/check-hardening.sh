#!/usr/bin/env bash
# Checks that every ELF file under a folder (an unpacked package) carries the hardening Debian's build flags
# give: read-only relocations resolved at start-up (RELRO with BIND_NOW), stack protection, and the C
# library's fortified functions where the file calls any function that has such a form. Names each file that
# lacks one and fails.
#
#     check-hardening.sh FOLDER
set -euo pipefail
folder=$1

faults=0
checked=0
while IFS= read -r -d '' file; do
    head -c 4 "$file" | grep -q $'^\x7fELF' || continue
    checked=$((checked + 1))
    headers=$(readelf --program-headers --dynamic --wide "$file")
    symbols=$(readelf --dyn-syms --wide "$file")
    grep -q GNU_RELRO <<<"$headers" || { echo "$file: no read-only relocations (RELRO)"; faults=1; }
    grep -Eq 'BIND_NOW|FLAGS_1.* NOW' <<<"$headers" || { echo "$file: relocations not bound at start-up"; faults=1; }
    grep -q '__stack_chk_fail' <<<"$symbols" || { echo "$file: no stack protection"; faults=1; }
    grep -Eq '__[a-z_]+_chk(@|$| )' <<<"$symbols" || { echo "$file: no fortified C library call"; faults=1; }
done < <(find "$folder" -type f -print0)

if [ "$checked" -eq 0 ]; then
    echo "$folder: no ELF file to check"
    exit 1
fi
exit "$faults"
