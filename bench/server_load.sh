#!/usr/bin/env bash
# Load figures of tesselane-server on loopback, with wrk: board saves per second (each draws and stores its
# picture) while filling the database with 10,000 boards, then board-list requests per second and latency
# percentiles for both categories; on SQLite, and on a PostgreSQL started here in a temporary folder.
#
#   bench/server_load.sh [SERVER_BINARY]      (default: build/release/server/tesselane-server, else build/default)
#   BOARDS=10000 DURATION=10 CONNECTIONS=32 WRK_THREADS=4 SERVER_THREADS=64 DB_CONNECTIONS=32
#   BACKENDS="sqlite postgresql"
#
# Not part of CI: the numbers depend on the machine and on what else runs on it.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
server=${1:-}
if [[ -z "$server" ]]; then
  server=$here/build/release/server/tesselane-server
  [[ -x "$server" ]] || server=$here/build/default/server/tesselane-server
fi
[[ -x "$server" ]] || { echo "no tesselane-server at $server (build first)" >&2; exit 1; }
command -v wrk >/dev/null || { echo "wrk is missing: tools/install-deps installs it" >&2; exit 1; }
python=/usr/bin/python3
[[ -x $python ]] || python=python3

BOARDS=${BOARDS:-10000}
DURATION=${DURATION:-10}
CONNECTIONS=${CONNECTIONS:-32}
WRK_THREADS=${WRK_THREADS:-4}
SERVER_THREADS=${SERVER_THREADS:-64}
DB_CONNECTIONS=${DB_CONNECTIONS:-32}
BACKENDS=${BACKENDS:-sqlite postgresql}

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

newest_id() {
  curl -s "$1/mahjong/getcommunityboards.php?cat=latest" | $python -c 'import json,sys; print(json.load(sys.stdin)["data"][0]["id"])'
}

free_port() { $python -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# The save requests: the seed boards, URL-escaped as the game sends them.
$python - "$here/data/community_seed.json" > "$work/save_paths.txt" <<'PY'
import json, sys, urllib.parse
for b in json.load(open(sys.argv[1]))["boards"]:
    text = json.dumps(b["board"], separators=(",", ":"))
    print("/mahjong/save_mahjong.php?json=" + urllib.parse.quote(text, safe=""))
PY

start_server() {  # $1: --db value; sets $port
  port=$(free_port)
  "$server" --listen "127.0.0.1:$port" --data-dir "$work/data" --db "$1" --seed none --saves-per-hour 0 \
    --threads "$SERVER_THREADS" --db-connections "$DB_CONNECTIONS" --access-log "$work/access.log" > "$work/server.out" 2> "$work/server.err" &
  pids+=($!)
  for _ in $(seq 100); do
    grep -q "listening on" "$work/server.out" 2>/dev/null && return
    sleep 0.1
  done
  echo "the server did not start:" >&2; cat "$work/server.err" >&2; exit 1
}

measure() {  # $1: backend name, $2: --db value
  start_server "$2"
  local url=http://127.0.0.1:$port
  echo "== $1: board saves until $BOARDS boards are stored ($CONNECTIONS connections)"
  local stored=0 round=0
  while (( stored < BOARDS )); do
    round=$((round + 1))
    SAVE_PATHS=$work/save_paths.txt wrk -t "$WRK_THREADS" -c "$CONNECTIONS" -d "${DURATION}s" --latency \
      -s "$here/bench/server_save.lua" "$url" > "$work/save_$round.txt"
    (( round == 1 )) && grep -E "Requests/sec|Latency  | 99%|saves answered" "$work/save_$round.txt"
    stored=$(newest_id "$url")
  done
  echo "   boards stored: $stored"
  for cat in most_popular latest; do
    echo "== $1: board list, cat=$cat, ${DURATION}s, $CONNECTIONS connections"
    wrk -t "$WRK_THREADS" -c "$CONNECTIONS" -d "${DURATION}s" --latency \
      "$url/mahjong/getcommunityboards.php?cat=$cat" | grep -E "Requests/sec|Latency  | (50|90|99)%|Non-2xx"
  done
  kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true
  unset 'pids[-1]'
  rm -rf "$work/data"
}

start_postgres() {  # sets $db; PostgreSQL will not run as root, so it runs as nobody then
  local bin; bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
  [[ -x "$bin/initdb" ]] || { echo "PostgreSQL is missing: tools/install-deps installs it" >&2; return 1; }
  local pg=$work/pg pgport; pgport=$(free_port)
  mkdir -p "$pg"
  local as=()
  if [[ $(id -u) -eq 0 ]]; then
    chmod o+x "$work"  # nobody must reach its folder inside
    chown nobody: "$pg"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  fi
  (cd "$pg" && "${as[@]}" "$bin/initdb" -D "$pg/data" -U tesselane -A trust -E UTF8 --no-locale --no-sync) \
    > "$pg/initdb.log" 2>&1
  (cd "$pg" && exec "${as[@]}" "$bin/postgres" -D "$pg/data" -p "$pgport" -k "$pg" -c listen_addresses=127.0.0.1 \
    -c max_connections=300 -c shared_buffers=256MB) > "$pg/postgres.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    "$bin/pg_isready" -q -h 127.0.0.1 -p "$pgport" && { db=postgresql://tesselane@127.0.0.1:$pgport/postgres; return; }
    sleep 0.1
  done
  echo "postgres did not start:" >&2; cat "$pg/postgres.log" >&2; return 1
}

echo "tesselane-server load on $(nproc) cores: $server"
for backend in $BACKENDS; do
  case $backend in
    sqlite) measure sqlite "sqlite:$work/data/bench.sqlite" ;;
    postgresql) start_postgres && measure postgresql "$db" ;;
  esac
done
