#!/usr/bin/env bash
# Succeeds when the game can open its window here: DISPLAY names an X server that accepts a connection.
# Otherwise says so in one line on standard error and fails. The argument is the display probe built with
# the game (tools/DisplayProbe.cpp), which connects the way the game itself does.
set -euo pipefail
probe=$1

if [ -z "${DISPLAY:-}" ]; then
    echo "Zentho needs a display to open its window in, and DISPLAY is not set: run it in a graphical session." >&2
    exit 1
fi
if ! "$probe"; then
    echo "Zentho cannot reach the display \"$DISPLAY\" to open its window: run it in a graphical session." >&2
    exit 1
fi
