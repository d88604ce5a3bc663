#!/usr/bin/env bash
# Runs one scenario script through the headless runner in a fresh data folder.
#   run_scenario.sh PROGRAM SCRIPT
# The script may say, in a comment line:
#   # args: --landscape --now 2026-03-07T10:00:00     (options for every run)
#   # env: TZ=JST-9                                   (environment variables for every run)
#   #--- restart [options]                           (the process ends here and starts again on
#                                                     the same data folder, with these options too)
# In options, {here} stands for the script's own folder (boards/ holds the board files of scenarios).
set -euo pipefail
program=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
here=$(cd "$(dirname "$script")" && pwd)
common=$(sed -n 's/^# args: *//p' "$script" | head -n 1)
common=${common//\{here\}/$here}
environment=$(sed -n 's/^# env: *//p' "$script" | head -n 1)
part=0
extra=""
chunk="$data/part.txt"
: > "$chunk"
run_part() {
  # Options given at a restart replace the same options of the "# args:" line.
  local -a base=() more=()
  read -r -a base <<< "$common"
  read -r -a more <<< "$extra"
  local -a keep=()
  local i=0
  while (( i < ${#base[@]} )); do
    local word=${base[i]} value=""
    if (( i + 1 < ${#base[@]} )) && [[ ${base[i+1]} != --* ]]; then value=${base[i+1]}; fi
    local replaced=0
    for m in "${more[@]}"; do [[ "$m" == "$word" ]] && replaced=1; done
    if (( !replaced )); then keep+=("$word"); [[ -n "$value" ]] && keep+=("$value"); fi
    (( i += 1 )); [[ -n "$value" ]] && (( i += 1 ))
  done
  local -a vars=()
  read -r -a vars <<< "$environment"
  env "${vars[@]}" "$program" --headless --data-dir "$data" --seed 1 "${keep[@]}" "${more[@]}" --script "$chunk"
}
while IFS= read -r line || [[ -n "$line" ]]; do
  if [[ "$line" == "#--- restart"* ]]; then
    run_part
    part=$((part + 1))
    extra=${line#"#--- restart"}
    extra=${extra//\{here\}/$here}
    : > "$chunk"
  else
    printf '%s\n' "$line" >> "$chunk"
  fi
done < "$script"
run_part
