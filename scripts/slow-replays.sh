#!/usr/bin/env bash
# Writes replays built to be as slow to check as the replay reader allows, into the folder given:
#   many-presses.replay   the title page, every frame up to the size limit holding 100 presses that open
#                         and close the best-scores page and the select page, then a game
#   many-frames.replay    an hour of frames on the title page, each opening and closing the select page,
#                         then a game in the last step
#   longest-game.replay   a game from the first step, Sparkit circling the arena with both attacks and the
#                         dodge, its trailer an hour of steps away
#   late-start.replay     a game from the first step whose header puts its start an hour later: its
#                         game-over page would stand, the spawners filling the world, for the rest of it
#   earlier-games.replay  games given up one after the other, each game-over page standing as long as an
#                         attack can fly on after its game, then the file's game, given up too, in the
#                         last of the hour: it comes out as its file says
# Each plays up to the hour of steps that a replay may hold, or up to where playback leaves what a recording
# can hold. Time the check of one with, for example,
#     /usr/bin/time -v build/run/zentho --verify DIR/many-presses.replay
set -euo pipefail
folder=$1
mkdir -p "$folder"

# The header of a Sparkit game whose origin is step 0, started at the step given.
header() {
    printf 'zentho-replay 1\nprogram slow\ncreature sparkit\ndate 2026-12-16T00:00:00Z\norigin 0 sparkit\nstart %d\n' "$1"
}

# The trailer of a game from the step given to the last step of the hour from step 0.
trailer() {
    printf 'score 0\nsteps %d\n' "$((108000 - $1))"
}

# Frames 0 to 19999: 100 presses each, 16 MB at most.
presses_start=20000
{
    header "$presses_start"
    awk -v frames="$presses_start" 'BEGIN {
        for (f = 0; f < frames; ++f) {
            printf "frame %d\n", f
            for (i = 0; i < 25; ++i) printf "press H\npress B\npress C\npress B\n"
        }
        printf "frame %d\nvalue second 0 1797393416\npress P\n", frames
    }'
    trailer "$presses_start"
} > "$folder/many-presses.replay"

frames_start=107999
{
    header "$frames_start"
    awk -v frames="$frames_start" 'BEGIN {
        for (f = 0; f < frames; ++f) printf "frame %d\npress C\npress B\n", f
        printf "frame %d\nvalue second 0 1797393416\npress P\n", frames
    }'
    trailer "$frames_start"
} > "$folder/many-frames.replay"

{
    header 0
    awk 'BEGIN {
        printf "frame 0\nvalue second 0 1797393416\npress P\n"
        split("D S A W", walks, " ")
        split("Q E - LEFT_SHIFT", attacks, " ")
        turn = 0
        for (f = 1; f < 108000; f += 15) {
            printf "frame %d\n", f
            if (attacks[turn + 1] != "-") printf "press %s\n", attacks[turn + 1]
            printf "held %s\n", walks[turn + 1]
            turn = (turn + 1) % 4
        }
    }'
    trailer 0
} > "$folder/longest-game.replay"

{
    header 107999
    printf 'frame 0\nvalue second 0 1797393416\npress P\n'
    trailer 107999
} > "$folder/late-start.replay"

# Each game begins 118 steps after the one before, which it gives up in its first step; its game-over page
# stands until P in step 113, and the next game is chosen on the title page and started by step 118.
games_start=$((107999 / 118 * 118))
{
    header "$games_start"
    awk -v last="$games_start" 'BEGIN {
        printf "frame 0\nvalue second 0 1797393416\n"
        for (s = 0; s <= last; s += 118) {
            if (s > 0) printf "frame %d\n", s
            printf "press P\nframe %d\nvalue give_up 0 1\n", s + 1
            if (s < last) {
                printf "frame %d\nvalue give_up 0 0\nframe %d\npress P\n", s + 2, s + 113
                printf "frame %d\npress C\nframe %d\npress NUM_1\n", s + 115, s + 116
            }
        }
    }'
    printf 'score 0\nsteps 2\n'
} > "$folder/earlier-games.replay"
