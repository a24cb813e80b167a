#!/usr/bin/env bash
# Compiles a program that includes every public header of the engine with SFML's, X11's and OpenAL's
# headers out of the compiler's reach, so that a game needs nothing but the engine's own headers:
#     public-headers-alone.sh <include folder holding zn/> <C++ compiler>
# The compiler's own search path is rebuilt without its defaults: every folder as it was, but the one that
# holds SFML/, X11/ and AL/ (/usr/include) is replaced by a copy of links to everything else in it. A first
# compile checks that SFML's headers are really out of reach.
set -euo pipefail

include_dir=$1
compiler=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

hidden=(SFML X11 AL)
search_path=()
while read -r folder; do
    if [ -d "$folder/SFML" ] || [ -d "$folder/X11" ] || [ -d "$folder/AL" ]; then
        shadow="$work/shadow$(( ${#search_path[@]} ))"
        mkdir -p "$shadow"
        for entry in "$folder"/*; do
            name=$(basename "$entry")
            if [[ ! " ${hidden[*]} " =~ " $name " ]]; then
                ln -s "$entry" "$shadow/$name"
            fi
        done
        folder=$shadow
    fi
    search_path+=(-isystem "$folder")
done < <("$compiler" -xc++ -E -v - </dev/null 2>&1 |
    sed -n '/#include <...> search starts here:/,/End of search list./p' | sed '1d;$d' | sed 's/^ *//')

flags=(-std=c++17 -nostdinc -nostdinc++ "${search_path[@]}" -I "$include_dir" -fsyntax-only)

for header in SFML/Config.hpp X11/Xlib.h AL/alc.h; do
    echo "#include <$header>" >"$work/hidden.cpp"
    if "$compiler" "${flags[@]}" "$work/hidden.cpp" 2>/dev/null; then
        echo "public-headers-alone: <$header> is still within reach" >&2
        exit 1
    fi
done

headers=("$include_dir"/zn/*.h)
if [ ! -e "${headers[0]}" ]; then
    echo "public-headers-alone: no headers in $include_dir/zn" >&2
    exit 1
fi
{
    for header in "${headers[@]}"; do
        echo "#include <zn/$(basename "$header")>"
    done
    echo "int main() { return zn::GameManager::instance().stepCount(); }"
} >"$work/every_header.cpp"
"$compiler" "${flags[@]}" "$work/every_header.cpp"
echo "${#headers[@]} public headers compile with SFML, X11 and OpenAL out of reach"
