#!/usr/bin/env bash
# Takes the README's pictures of the game in the X server named by DISPLAY: starts the staged program from
# a run directory of its own, presses keys as a player does and reads the window from the screen.
# Arguments: the staged run directory (build/run) and the folder for the pictures. The title and select
# pages come out the same on every run; play is random.
set -euo pipefail

source "$(dirname "$0")/staged-program.sh" "$1" "$2"

ln -s "$run_dir/sprites" "$run_dir/sounds" "$run_dir/zn-font.ttf" "$work/"
(cd "$work" && exec "$run_dir/zentho" >/dev/null 2>&1) &
game=$!

window=$(timeout 20 xdotool search --sync --name '^Zentho$' | head -n 1)
xdotool windowfocus --sync "$window"

# Reads the window into the file.
capture() {
    import -window "$window" "$1"
}

# Waits, ten seconds at most, for the window to show one picture twice in a row that is not black and is
# not the picture in the file given as the second argument; writes it to the file named first.
capture_new_page() {
    local shown="$work/shown.png" again="$work/again.png"
    for _ in $(seq 1 100); do
        capture "$shown"
        capture "$again"
        if cmp -s "$shown" "$again" && [ "$(identify -format %k "$shown")" -gt 1 ] &&
            ! cmp -s "$shown" "${2:-/dev/null}"; then
            mv "$shown" "$1"
            return 0
        fi
        sleep 0.1
    done
    echo "take-screenshots: the window did not change to a new page" >&2
    return 1
}

# Half size, without the time stamps that would make each run's file differ.
publish() {
    cp "$1" "$out_dir/$2"
    mogrify -resize 50% -strip -define png:exclude-chunks=date,time "$out_dir/$2"
}

# The title page has two pictures, shown by turns: of the two, the one whose checksum sorts first is kept,
# so that every run publishes the same one.
capture_new_page "$work/title-a.png"
capture_new_page "$work/title-b.png" "$work/title-a.png"
title=$(md5sum "$work"/title-[ab].png | sort | head -n 1 | cut -d ' ' -f 3)
publish "$title" title.png

xdotool key c
capture_new_page "$work/select.png" "$title"
publish "$work/select.png" select.png

# Sparkit, a few seconds into play, as the enemies come in: it steps left and fires its Arcbolts that way.
xdotool key 1
capture_new_page "$work/chosen.png" "$work/select.png"
xdotool key p
sleep 5
xdotool keydown a
sleep 0.2
xdotool keyup a key q
sleep 0.3
capture "$work/play.png"
publish "$work/play.png" play.png
