#!/usr/bin/env bash
# Draws the engine's include graph between its modules, the sub-folders of engine/, and fails when a file
# includes a module above its own. The modules' order, top to bottom, is the first table in engine/README.md,
# where the modules of one row stand side by side; a public header in zn/ belongs to the module of its source,
# or to the one the table of headers gives when it has none. Prints one line per arrow, "from -> to (number of
# includes)", then every include that runs up, every folder outside the table and every header of no module.
#     scripts/engine-rooms.sh [ENGINE_FOLDER]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=include-graph.sh
source "$(dirname "$0")/include-graph.sh"
shopt -s nullglob globstar
engine=${1:-"$(dirname "$0")/../engine"}

declare -A rank
declare -A headerModule
order=()
rows=0
# The backquotes in the patterns are the tables' own, around each module's and header's name.
# shellcheck disable=SC2016
while read -r cell; do
    rows=$((rows + 1))
    for module in $(grep -o '`[a-z]*/`' <<<"$cell" | tr -d '`/'); do
        order+=("$module")
        rank[$module]=$rows
    done
done < <(sed -n 's/^| \(`[a-z]*\/`\(, `[a-z]*\/`\)*\) |.*/\1/p' "$engine/README.md")
# shellcheck disable=SC2016
while read -r header module; do
    headerModule[$header]=$module
done < <(sed -n 's/^| `zn\/\([A-Za-z0-9]*\.h\)` | `\([a-z]*\)\/` |.*/\1 \2/p' "$engine/README.md")

faults=()
declare -A arrows

# The module a public header belongs to: the folder of the source named after it, else the table's, else
# nothing.
public_module() {
    local header=$1 sources
    sources=("$engine"/*/**/"${header%.h}.cpp")
    if [ "${#sources[@]}" -eq 1 ]; then
        local inside=${sources[0]#"$engine"/}
        echo "${inside%%/*}"
    elif [ "${#sources[@]}" -eq 0 ]; then
        echo "${headerModule[$header]:-}"
    fi
}

declare -A moduleOfHeader
for header in "$engine"/zn/*.h; do
    name=$(basename "$header")
    moduleOfHeader[$name]=$(public_module "$name")
    if [ -z "${moduleOfHeader[$name]}" ]; then
        faults+=("$header has no single source and is not in the table of headers in $engine/README.md")
    fi
done

# The module of what an include names: a public header's, or the folder an internal one is named with.
included_module() {
    local header=$1 from=$2
    case $header in
    zn/*) echo "${moduleOfHeader[${header#zn/}]:-}" ;;
    */*) echo "${header%%/*}" ;;
    *) echo "$from" ;;
    esac
}

# Counts the includes of one file of the module, and notes those that run up.
read_includes() {
    local file=$1 from=$2 header to
    while read -r header; do
        # Inside zn/ the public headers include each other by their bare names.
        if [[ $file == "$engine/zn/"* && $header != */* ]]; then
            header=zn/$header
        fi
        to=$(included_module "$header" "$from")
        if [ -z "$to" ] || [ -z "${rank[$to]:-}" ]; then
            faults+=("$file includes $header, which is in no module of the table")
        elif [ "${rank[$to]}" -lt "${rank[$from]}" ]; then
            faults+=("$file includes $header, a module above its own ($from)")
        fi
        if [ "$to" != "$from" ]; then
            arrows["$from -> $to"]=$((${arrows["$from -> $to"]:-0} + 1))
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
}

for entry in "$engine"/*; do
    name=$(basename "$entry")
    if [ "$name" = zn ]; then
        for file in "$entry"/*.h; do
            module=${moduleOfHeader[$(basename "$file")]}
            if [ -n "$module" ] && [ -n "${rank[$module]:-}" ]; then
                read_includes "$file" "$module"
            fi
        done
    elif [ -d "$entry" ]; then
        if [ -z "${rank[$name]:-}" ]; then
            faults+=("$entry/ is not in the table of modules in $engine/README.md")
            continue
        fi
        for file in "$entry"/**/*.h "$entry"/**/*.cpp; do
            read_includes "$file" "$name"
        done
    fi
done

report_include_graph
