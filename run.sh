#!/usr/bin/env bash
# Sets up what is missing, builds the game (Release), stages its run directory and starts it there, once it
# is sure that there is a display to open the window in.
#
# ./run.sh --web builds the game for the web instead (scripts/build-web.sh) and serves build-web/site/ on
# 127.0.0.1, port 8000 or $ZENTHO_WEB_PORT (0 for any free port), printing the address to open.
#
# ./run.sh --scores builds the score server too and starts it on 127.0.0.1, port 8080 or $ZENTHO_SCORES_PORT
# (0 for any free port), with its tables in zentho-scores.sqlite here, printing its address; then serves the
# page as --web does, pointed at that server by the file scores-server.txt beside its index.html, which is
# removed again when they end. Both end together.
set -euo pipefail
cd "$(dirname "$0")"

# The Debian packages the score server is built from.
SERVER_PACKAGES=(libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libpq-dev libssl-dev)

if [ "${1:-}" = "--scores" ]; then
    scripts/install-packages.sh g++ make cmake pkg-config libsfml-dev libopenal-dev libx11-dev libfreetype-dev \
        fonts-dejavu-core "${SERVER_PACKAGES[@]}"
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZENTHO_BUILD_TESTS=OFF -DZENTHO_BUILD_BENCHMARKS=OFF
    cmake --build build -j "$(nproc)" --target zentho-scores
    scripts/build-web.sh
    said=$(mktemp)
    trap 'rm -f "$said"; : >build-web/site/scores-server.txt; kill ${server:-} ${page:-} 2>/dev/null || true' EXIT
    # Ctrl+C or a stop reaches the script while it waits: it ends both servers on its way out.
    trap 'exit 130' INT TERM
    # The server reads the game's data from the run directory; its tables stay here, whatever is rebuilt.
    (cd build/run && exec ./zentho-scores --port "${ZENTHO_SCORES_PORT:-8080}" \
        --database "$OLDPWD/zentho-scores.sqlite") >"$said" &
    server=$!
    until grep -q '^Listening on ' "$said"; do
        kill -0 "$server" 2>/dev/null || { echo "run.sh: the score server did not start" >&2; exit 1; }
        sleep 0.1
    done
    address=$(sed -n 's/^Listening on //p' "$said")
    echo "The score server: $address"
    echo "$address" >build-web/site/scores-server.txt
    node web/serve.mjs build-web/site "${ZENTHO_WEB_PORT:-8000}" &
    page=$!
    wait "$page"
    exit
fi

if [ "${1:-}" = "--web" ]; then
    scripts/build-web.sh
    # The page alone: no score server, whatever an earlier --scores pointed the site at.
    : >build-web/site/scores-server.txt
    exec node web/serve.mjs build-web/site "${ZENTHO_WEB_PORT:-8000}"
fi

# dpkg-dev lets the same build make the game's Debian package (see the README). The build makes the score
# server too, and zentho --submit sends games with the server's own cpp-httplib and nlohmann-json.
scripts/install-packages.sh g++ make cmake pkg-config libsfml-dev libopenal-dev libx11-dev libfreetype-dev \
    fonts-dejavu-core dpkg-dev "${SERVER_PACKAGES[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZENTHO_BUILD_TESTS=OFF -DZENTHO_BUILD_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"

scripts/check-display.sh build/tools/zentho_display_probe
cd build/run
exec ./zentho
