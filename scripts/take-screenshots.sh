#!/usr/bin/env bash
# Takes the README's pictures of the game in the X server named by DISPLAY, and a short animated picture of
# play: starts the staged program from a run directory of its own, presses keys as a player does and reads
# the window from the screen.
# Arguments: the staged run directory (build/run) and the folder for the pictures. The title and select
# pages come out the same on every run; play is random.
set -euo pipefail

run_dir=$(realpath "$1")
mkdir -p "$2"
out_dir=$(realpath "$2")
work=$(mktemp -d)
game=
finish() {
    if [ -n "$game" ]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

ln -s "$run_dir/sprites" "$run_dir/sounds" "$run_dir/zn-font.ttf" "$work/"
(cd "$work" && exec "$run_dir/zentho" >/dev/null 2>&1) &
game=$!

window=$(timeout 20 xdotool search --sync --name '^Zentho$' | head -n 1)
xdotool windowfocus --sync "$window"

# Reads the window into the file.
capture() {
    import -window "$window" "$1"
}

# Records the window for about as many seconds as given into an animated picture that loops, played at the
# pace the pictures were taken. They are read as fast as they can be: raw window dumps (xwd) take a fraction
# of the time that import does, and are turned into the animation afterwards.
record() {
    local frames="$work/frames" started ended count
    mkdir -p "$frames"
    started=$(date +%s%N)
    count=0
    while [ $(($(date +%s%N) - started)) -lt $(($1 * 1000000000)) ]; do
        xwd -silent -id "$window" >"$frames/$(printf %04d "$count").xwd"
        count=$((count + 1))
    done
    ended=$(date +%s%N)
    # The pace in hundredths of a second per picture, as the format counts it.
    convert -delay $(((ended - started) / count / 10000000)) -loop 0 "$frames"/*.xwd \
        -layers Optimize "$out_dir/$2"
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

# At the window's own size, without the time stamps that would make each run's file differ.
publish() {
    cp "$1" "$out_dir/$2"
    mogrify -strip -define png:exclude-chunks=date,time "$out_dir/$2"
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

# A few seconds of play: Sparkit walks up and right, fires both attacks and dodges while the enemies come.
(
    sleep 0.3
    xdotool keydown w
    sleep 0.6
    xdotool keyup w key e
    sleep 0.8
    xdotool keydown d
    sleep 0.5
    xdotool key q key shift
    sleep 0.4
    xdotool keyup d
) &
keys=$!
record 5 play.gif
wait "$keys"
