#!/usr/bin/env bash
# Runs a scenario script in a real window under a virtual X display, in a fresh data folder.
#   run_window.sh PROGRAM SCRIPT
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy
exec xvfb-run -a "$1" --data-dir "$data" --seed 1 --script "$2"
