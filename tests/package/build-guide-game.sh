#!/usr/bin/env bash
# Builds the smallest game of the guide (docs/writing-a-game.md) from the guide's text alone, as a reader
# who copies it does: the files it names (`main.cpp`, `CMakeLists.txt`) from the code blocks that follow
# their names, and the commands from the section's other block, run in a fresh folder, <work>/hello, with
# the engine installed in <prefix> standing for the guide's $HOME/zentho. Every command runs but the last,
# which starts the game: test_guide_game plays it, as that command says, from <work>/hello/build.
#
#     build-guide-game.sh <Zentho source folder> <work folder> <C++ compiler> <prefix>
set -euo pipefail
guide="$1/docs/writing-a-game.md"
work=$2
export CXX=$3
prefix=$4
game="$work/hello"

rm -rf "$work"
mkdir -p "$game" "$work/home"
ln -s "$prefix" "$work/home/zentho"

# Each code block of the section (its lines indented by four blanks, blank lines within it kept) goes to
# the file named at the end of the line before it ("... as `main.cpp`:"), or else to commands.sh.
awk -v out="$game" '
    /^## / { inside = ($0 == "## The smallest game") }
    !inside { next }
    /^    / {
        if (!inBlock) { target = name != "" ? name : "commands.sh"; inBlock = 1 }
        for (; blanks > 0; blanks--) print "" >> (out "/" target)
        print substr($0, 5) >> (out "/" target)
        next
    }
    /^$/ { if (inBlock) blanks++; next }
    {
        inBlock = 0; blanks = 0; name = ""
        if (match($0, /`[^`]+`:$/)) name = substr($0, RSTART + 1, RLENGTH - 3)
    }
' "$guide"

for file in main.cpp CMakeLists.txt commands.sh; do
    if [ ! -s "$game/$file" ]; then
        echo "build-guide-game: the guide's smallest game gives no $file" >&2
        exit 1
    fi
done
last=$(tail -n 1 "$game/commands.sh")
if [ "$last" != "cd build && ./hello" ]; then
    echo "build-guide-game: the guide's last command is '$last', not the start that the test plays" >&2
    exit 1
fi

cd "$game"
head -n -1 commands.sh | HOME="$work/home" bash -euxo pipefail
