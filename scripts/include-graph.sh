# shellcheck shell=bash disable=SC2154
# The ending that scripts/game-rooms.sh and scripts/engine-rooms.sh share, sourced by both: prints the arrows
# counted between the folders, in the folders' order top to bottom, then the faults found, and exits 1 if there
# is any. Reads the arrays `order`, `arrows` ("from -> to" to a count) and `faults` of the script.
report_include_graph() {
    local from to
    for from in "${order[@]}"; do
        for to in "${order[@]}"; do
            if [ -n "${arrows["$from -> $to"]:-}" ]; then
                echo "$from -> $to (${arrows["$from -> $to"]})"
            fi
        done
    done
    if [ "${#faults[@]}" -gt 0 ]; then
        printf '%s\n' "${faults[@]}" >&2
        exit 1
    fi
    echo "No include runs up."
}
