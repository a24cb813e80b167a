#!/usr/bin/env bash
# Plays the games of the replay corpus in the X server named by DISPLAY, with real keys: for each creature
# it starts the staged program from a run directory of its own, plays three games as a player would (every
# attack and the dodge, walking with both sets of keys, Molden burrowing and leaving rocks), each time
# standing still at the end until the enemies wear the creature down; the third game is started with R on
# the second one's game-over page. The program writes each game's replay; they are copied to
# the output folder as CREATURE-N.replay. Arguments: the staged run directory (build/run) and the output
# folder. scripts/record-replays.sh runs it in an X server of its own.
set -euo pipefail

source "$(dirname "$0")/staged-program.sh" "$1" "$2"

tap() {
    xdotool key "$1"
    sleep 0.3
}

# Holds a key down for the given seconds.
walk() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
    sleep 0.2
}

replay_count() {
    if [ -d "$work/replays" ]; then
        find "$work/replays" -name '*.replay' | wc -l
    else
        echo 0
    fi
}

# Waits, five minutes at most, for the game in progress to end: its replay appears when the game-over page
# comes up.
await_game_over() {
    local before=$1
    for _ in $(seq 1 600); do
        if [ "$(replay_count)" -gt "$before" ]; then
            sleep 1
            return 0
        fi
        sleep 0.5
    done
    echo "play-recorded-games: no game over within five minutes" >&2
    return 1
}

# The three games of each creature, as key presses after P. Each ends with the creature standing still.
sparkit_1() { walk d 0.6; tap q; walk s 0.6; tap e; tap Shift_L; walk a 0.6; walk w 0.6; tap Shift_R; }
sparkit_2() { walk Right 0.5; tap q; walk Down 0.5; walk Left 0.5; walk Up 0.5; sleep 3; tap q; tap e; }
sparkit_3() { tap e; walk a 1.0; tap Shift_L; sleep 4; tap q; tap e; }
dashel_1() { walk d 0.6; tap q; walk s 0.6; tap e; tap Shift_L; walk a 0.6; walk w 0.6; }
dashel_2() { walk Left 0.5; tap q; walk Up 0.5; tap Shift_R; sleep 3; tap e; tap q; }
dashel_3() { tap e; walk s 1.0; tap q; sleep 4; tap e; tap Shift_L; }
# Burrowing and coming up again, a rock placed and broken, a rock left in the field when the creature dies.
molden_1() { tap q; sleep 1.5; tap q; walk d 0.6; tap e; sleep 1; tap e; tap Shift_L; walk w 0.6; }
molden_2() { walk a 0.6; tap e; tap q; sleep 4; walk Down 0.5; tap Shift_R; }
molden_3() { walk Right 0.8; tap q; sleep 2; tap q; sleep 4; tap e; }

for creature in sparkit dashel molden; do
    case $creature in
    sparkit) choice=1 ;;
    dashel) choice=2 ;;
    molden) choice=3 ;;
    esac
    rm -rf "$work/replays"
    ln -sfn "$run_dir/sprites" "$work/sprites"
    ln -sfn "$run_dir/sounds" "$work/sounds"
    ln -sfn "$run_dir/zn-font.ttf" "$work/zn-font.ttf"
    (cd "$work" && exec "$run_dir/zentho" >/dev/null 2>&1) &
    game=$!
    window=$(timeout 20 xdotool search --sync --name '^Zentho$' | head -n 1)
    xdotool windowfocus --sync "$window"
    sleep 1
    tap c
    tap "$choice"
    tap p
    for n in 1 2 3; do
        before=$(replay_count)
        sleep 1
        "${creature}_$n"
        await_game_over "$before"
        case $n in
        # Back to the title page, where the creature is chosen again.
        1) tap p; sleep 1; tap c; tap "$choice"; tap p ;;
        # Play again at once.
        2) tap r ;;
        3) tap p; sleep 1 ;;
        esac
    done
    tap q
    wait "$game"
    game=
    n=1
    for replay in $(find "$work/replays" -name '*.replay' | sort); do
        cp "$replay" "$out_dir/$creature-$n.replay"
        n=$((n + 1))
    done
done
