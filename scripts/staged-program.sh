# Shared by the scripts that use the staged program, from a run directory of their own, in the X server named
# by DISPLAY; sourced with their two arguments, the staged run directory (build/run) and an output folder.
# Sets run_dir and out_dir to their full paths and work to a fresh directory; at exit, ends the program whose
# process id the script keeps in `game`, and removes the work directory.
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
