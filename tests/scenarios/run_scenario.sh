#!/usr/bin/env bash
# Runs one scenario script through the headless runner in a fresh data folder.
#   run_scenario.sh PROGRAM SCRIPT [SERVER]
# The script may say, in a comment line:
#   # args: --landscape --now 2026-03-07T10:00:00     (options for every run)
#   # env: TZ=JST-9                                   (environment variables for every run)
#   #--- restart [options]                           (the process ends here and starts again on
#                                                     the same data folder, with these options too)
#   # service: [options]                             (the real tesselane-server, SERVER, runs for the
#                                                     whole script on a free loopback port with a data
#                                                     folder of its own and these options; the game is
#                                                     given its address with --server)
#   #--- service COMMAND [options]                   (the process ends here, the server program runs
#                                                     the command on the service's data, and the game
#                                                     starts again; {device_id} stands for the game's
#                                                     device identifier; words may be quoted)
#   # service printed: PATTERN                       (after a "#--- service" line: some line of that
#                                                     command's output matches the extended regular
#                                                     expression PATTERN, else the script fails)
#   # service printed nothing like: PATTERN          (after a "#--- service" line: no line of its output
#                                                     matches PATTERN, else the script fails)
# In a restart's options, {service} stands for the service's address.
# In options, {here} stands for the script's own folder (boards/ holds the board files of scenarios).
set -euo pipefail
program=$1
script=$2
server=${3:-}
data=$(mktemp -d)
service_pid=""
stop_service() {
  if [[ -n "$service_pid" ]]; then kill "$service_pid" 2>/dev/null || true; wait "$service_pid" 2>/dev/null || true; fi
  rm -rf "$data"
}
trap stop_service EXIT
here=$(cd "$(dirname "$script")" && pwd)
common=$(sed -n 's/^# args: *//p' "$script" | head -n 1)
common=${common//\{here\}/$here}
service_line=$(grep -m 1 '^# service:' "$script" || true)
if [[ -n "$service_line" ]]; then
  [[ -n "$server" ]] || { echo "run_scenario.sh: the script asks for the service; give the server program" >&2; exit 2; }
  read -r -a service_args <<< "${service_line#"# service:"}"
  mkdir -p "$data/service"
  "$server" --listen 127.0.0.1:0 --data-dir "$data/service" --access-log off --stop-with-parent "${service_args[@]}" \
    > "$data/service.out" 2> "$data/service.err" &
  service_pid=$!
  url=""
  for _ in $(seq 200); do
    url=$(sed -n 's/^tesselane-server: listening on \([^ ]*\).*/\1/p' "$data/service.out")
    [[ -n "$url" ]] && break
    kill -0 "$service_pid" 2>/dev/null || break
    sleep 0.05
  done
  [[ -n "$url" ]] || { echo "run_scenario.sh: the service did not start" >&2; cat "$data/service.err" >&2; exit 1; }
  common="$common --server $url"
fi
environment=$(sed -n 's/^# env: *//p' "$script" | head -n 1)
part=0
extra=""
chunk="$data/part.txt"
: > "$chunk"
run_part() {
  # Options given at a restart replace the same options of the "# args:" line.
  local -a base=() more=()
  read -r -a base <<< "$common"
  read -r -a more <<< "${extra//\{service\}/${url:-}}"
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
# The game's device identifier, read from its settings store ("" while it has none).
device_id() {
  printf 'pref get device_id\n' | "$program" --headless --data-dir "$data" --script - |
    sed -n 's/.*"value":"\([^"]*\)".*/\1/p'
}
while IFS= read -r line || [[ -n "$line" ]]; do
  if [[ "$line" == "#--- restart"* ]]; then
    run_part
    part=$((part + 1))
    extra=${line#"#--- restart"}
    extra=${extra//\{here\}/$here}
    : > "$chunk"
  elif [[ "$line" == "#--- service"* ]]; then
    run_part
    part=$((part + 1))
    : > "$chunk"
    command=${line#"#--- service"}
    command=${command//\{device_id\}/$(device_id)}
    mapfile -t words < <(python3 -c 'import shlex, sys; print("\n".join(shlex.split(sys.argv[1])))' "$command")
    "$server" "${words[0]}" --data-dir "$data/service" "${words[@]:1}" | tee "$data/service_command.out"
  elif [[ "$line" == "# service printed nothing like: "* ]]; then
    pattern=${line#"# service printed nothing like: "}
    [[ -f "$data/service_command.out" ]] || { echo "run_scenario.sh: '$line' follows no service command" >&2; exit 2; }
    if grep -qE -- "$pattern" "$data/service_command.out"; then
      echo "run_scenario.sh: the service command printed a line matching: $pattern" >&2; exit 1
    fi
  elif [[ "$line" == "# service printed: "* ]]; then
    pattern=${line#"# service printed: "}
    [[ -f "$data/service_command.out" ]] || { echo "run_scenario.sh: '$line' follows no service command" >&2; exit 2; }
    grep -qE -- "$pattern" "$data/service_command.out" ||
      { echo "run_scenario.sh: the service command printed no line matching: $pattern" >&2; exit 1; }
  else
    printf '%s\n' "$line" >> "$chunk"
  fi
done < "$script"
run_part
