#!/usr/bin/env bash
# Runs a command in an X server of its own: Xvfb picks a free display number itself (no race between
# servers started one after another), and the server is gone before this script returns. -noreset keeps
# the server up between clients: a program that probes the display and reconnects must not meet a reset.
# ZENTHO_XVFB_SCREEN gives another screen than 1280 x 1024 x 24, e.g. for a larger window.
set -u

number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${ZENTHO_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
server=$!

# Xvfb writes its display number, then a line feed, once it accepts connections.
for _ in $(seq 1 1000); do
    if grep -q $'\n' "$number_file" 2>/dev/null || [ "$(wc -l <"$number_file")" -ge 1 ]; then
        break
    fi
    if ! kill -0 "$server" 2>/dev/null; then
        echo "run-in-xvfb: Xvfb did not start" >&2
        rm -f "$number_file"
        exit 1
    fi
    sleep 0.01
done

DISPLAY=":$(head -n 1 "$number_file")" "$@"
status=$?

kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -f "$number_file"
exit "$status"
