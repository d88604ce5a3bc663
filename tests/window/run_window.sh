#!/usr/bin/env bash
# Runs a scenario script in a real window under a virtual X display, in a fresh data folder.
#   run_window.sh PROGRAM SCRIPT
# A comment line "# args: --server URL" adds options, as in the headless scenarios.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy
read -r -a args <<< "$(sed -n 's/^# args: *//p' "$2" | head -n 1)"
exec xvfb-run -a "$1" --data-dir "$data" --seed 1 "${args[@]}" --script "$2"
