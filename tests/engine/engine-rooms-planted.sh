#!/usr/bin/env bash
# Runs the engine's rooms check on copies of the engine with one fault planted in each, and passes when the
# check fails on every one, naming the file and the include, and passes on the copy as it is:
#     engine-rooms-planted.sh <engine-rooms.sh> <engine folder>
set -euo pipefail

check=$1
engine=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0

# A fresh copy of the engine's sources and tables, without anything else the folder may hold.
fresh_copy() {
    rm -rf "$work/engine"
    mkdir "$work/engine"
    cp -r "$engine"/zn "$engine"/README.md "$work/engine/"
    for module in "$engine"/*/; do
        cp -r "$module" "$work/engine/"
    done
}

# Appends an include line to a file of the copy.
plant_include() {
    printf '#include "%s"\n' "$2" >>"$work/engine/$1"
}

# Expects the check to fail on the copy with a line that holds the expected text.
expect_fault() {
    local case_name=$1 expected=$2 output
    if output=$("$check" "$work/engine" 2>&1); then
        echo "FAIL $case_name: the check passed"
        failures=$((failures + 1))
    elif ! grep -qF -- "$expected" <<<"$output"; then
        echo "FAIL $case_name: no line with \"$expected\" in:"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "ok $case_name"
    fi
}

fresh_copy
if ! "$check" "$work/engine" >/dev/null; then
    echo "FAIL: the check fails on the engine as it is"
    exit 1
fi

# name | file of the copy | include planted in it | the text the check must print
cases=(
    "manager base asks the loop|core/Manager.cpp|zn/GameManager.h|core/Manager.cpp includes zn/GameManager.h, a module above its own (core)"
    "public header by bare name|zn/Color.h|DisplayManager.h|zn/Color.h includes zn/DisplayManager.h, a module above its own (core)"
    "internal header of a higher module|resources/Animation.cpp|input/LoopRequests.h|resources/Animation.cpp includes input/LoopRequests.h, a module above its own (resources)"
    "platform's subfolder reaches the display|platform/headless/HeadlessPlatform.cpp|zn/DisplayManager.h|platform/headless/HeadlessPlatform.cpp includes zn/DisplayManager.h, a module above its own (platform)"
    "world reaches the input|world/Object.cpp|zn/InputManager.h|world/Object.cpp includes zn/InputManager.h, a module above its own (world)"
    "include of no module|display/DisplayManager.cpp|sound/Mixer.h|display/DisplayManager.cpp includes sound/Mixer.h, which is in no module of the table"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r case_name file header expected <<<"$entry"
    fresh_copy
    plant_include "$file" "$header"
    expect_fault "$case_name" "$expected"
done

fresh_copy
mkdir "$work/engine/sound"
echo 'int mix();' >"$work/engine/sound/Mixer.cpp"
expect_fault "folder outside the table" "$work/engine/sound/ is not in the table of modules"

fresh_copy
echo '#pragma once' >"$work/engine/zn/Orphan.h"
expect_fault "header of no module" "$work/engine/zn/Orphan.h has no single source and is not in the table of headers"

fresh_copy
# The backquotes are the table's own.
# shellcheck disable=SC2016
sed -i 's/^| `display\/` |\(.*\)/| `display\/`, `input\/` |\1/; /^| `input\/` |/d' "$work/engine/README.md"
plant_include display/DisplayManager.cpp zn/InputManager.h
if "$check" "$work/engine" >/dev/null; then
    echo "ok modules side by side use each other"
else
    echo "FAIL modules side by side use each other: the check failed"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
