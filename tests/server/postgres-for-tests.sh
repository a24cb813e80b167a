#!/usr/bin/env bash
# Starts a PostgreSQL of its own for the score server's tests, or stops it:
#
#     postgres-for-tests.sh start RECORD    makes a cluster in a new temporary folder, starts it on 127.0.0.1
#                                           and a free port, and writes the folder's path to the file RECORD;
#                                           the folder's file "conninfo" is the connection string of its
#                                           database "postgres", as the user "zentho", who may do anything
#     postgres-for-tests.sh stop RECORD     stops that cluster and removes its folder and RECORD
#
# A start while RECORD names a cluster that runs keeps that one (ctest --repeat sets a fixture up again
# before it has cleaned the last one up), so no cluster is ever left without its record.
#
# PostgreSQL will not run as root: as root, the cluster is the "postgres" user's, in a folder it owns.
set -euo pipefail

bin=/usr/lib/postgresql/15/bin
command=${1:?start or stop}
record=${2:?the file that records the cluster}
as=()
if [ "$(id -u)" = 0 ]; then
    as=(runuser -u postgres --)
fi

# The cluster that RECORD names runs.
recorded_runs() {
    [ -f "$record" ] && [ -f "$(cat "$record")/conninfo" ] &&
        "${as[@]}" "$bin/pg_ctl" -D "$(cat "$record")/data" status >/dev/null 2>&1
}

# One start or stop at a time for each record.
exec 9>"$record.lock"
flock 9

case "$command" in
start)
    if recorded_runs; then
        exit 0
    fi
    if [ -f "$record" ]; then
        rm -rf "$(cat "$record")"
    fi
    folder=$(mktemp -d /tmp/zentho-postgres.XXXXXX)
    # Recorded first, so that a start that fails half way is cleaned up by the stop all the same.
    echo "$folder" >"$record"
    chmod 755 "$folder"
    if [ "$(id -u)" = 0 ]; then
        chown postgres "$folder"
    fi
    "${as[@]}" "$bin/initdb" -D "$folder/data" -A trust -U zentho >"$folder/initdb.log" 2>&1 9>&- || {
        cat "$folder/initdb.log" >&2
        exit 1
    }
    # A port that another program takes between the choice and the start fails the start: another is tried.
    for attempt in $(seq 20); do
        port=$((20000 + RANDOM % 30000))
        # The server started must not hold the lock for good: it keeps every descriptor it is given.
        if "${as[@]}" "$bin/pg_ctl" -D "$folder/data" -w -l "$folder/server.log" 9>&- \
            -o "-k $folder -c listen_addresses=127.0.0.1 -p $port" start >/dev/null; then
            echo "host=127.0.0.1 port=$port user=zentho dbname=postgres" >"$folder/conninfo"
            exit 0
        fi
    done
    cat "$folder/server.log" >&2
    exit 1
    ;;
stop)
    [ -f "$record" ] || exit 0
    folder=$(cat "$record")
    if [ -f "$folder/data/postmaster.pid" ]; then
        "${as[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate stop >/dev/null || true
    fi
    rm -rf "$folder" "$record" "$record.lock"
    ;;
*)
    echo "postgres-for-tests.sh: start or stop, not $command" >&2
    exit 2
    ;;
esac
