#!/usr/bin/env bash
# Draws the game's include graph between its rooms, the sub-folders of game/, and fails when a file includes
# a room above its own. The rooms' order, top to bottom, is the table of rooms in game/README.md; the entry,
# game/main.cpp, stands above them all. Prints one line per arrow, "from -> to (number of includes)", then
# every include that runs up, every file outside the rooms and every room missing from the table.
#     scripts/game-rooms.sh [GAME_FOLDER]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=include-graph.sh
source "$(dirname "$0")/include-graph.sh"
shopt -s nullglob
game=${1:-"$(dirname "$0")/../game"}

declare -A rank
order=(main.cpp)
rank[main.cpp]=0
# The backquotes in the pattern are the table's own, around each room's name.
# shellcheck disable=SC2016
while read -r room; do
    order+=("$room")
    rank[$room]=${#order[@]}
done < <(sed -n 's/^| `\([a-z]*\)\/` |.*/\1/p' "$game/README.md")

faults=()
declare -A arrows

# Counts the includes of one file of the room (or of the entry), and notes those that run up.
read_includes() {
    local file=$1 from=$2 header to
    while read -r header; do
        if [[ $header == */* ]]; then
            to=${header%%/*}
        else
            to=$from
        fi
        if [ -z "${rank[$to]:-}" ]; then
            faults+=("$file includes $header, which is in no room of the table")
        elif [ "${rank[$to]}" -lt "${rank[$from]}" ]; then
            faults+=("$file includes $header, a room above its own ($from)")
        fi
        if [ "$to" != "$from" ]; then
            arrows["$from -> $to"]=$((${arrows["$from -> $to"]:-0} + 1))
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
}

for entry in "$game"/*; do
    name=$(basename "$entry")
    if [ -d "$entry" ]; then
        if [ -z "${rank[$name]:-}" ]; then
            faults+=("$entry/ is not in the table of rooms in $game/README.md")
            continue
        fi
        for file in "$entry"/*.h "$entry"/*.cpp; do
            read_includes "$file" "$name"
        done
    elif [ "$name" = main.cpp ]; then
        read_includes "$entry" main.cpp
    elif [ "$name" != CMakeLists.txt ] && [ "$name" != README.md ]; then
        faults+=("$entry is outside the rooms: the game's folder holds the entry and the rooms only")
    fi
done

report_include_graph
