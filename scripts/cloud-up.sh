#!/usr/bin/env bash
# Starts the hosted backend on loopback for the integration tests: PostgreSQL in a temporary folder
# and Parse Server (installed once from scripts/cloud/package-lock.json into a cache folder), both on
# free ports of 127.0.0.1, with random keys made for this run. Creates the application's classes with
# the master key and prints the backend's address.
#
#   scripts/cloud-up.sh [--or-skip] STATE_DIR
#
# STATE_DIR/backend.env receives CLOUD_URL, CLOUD_APP_ID and CLOUD_REST_KEY (what a client needs);
# scripts/cloud-down.sh STATE_DIR stops everything again. When the backend cannot start, the reason
# goes to STATE_DIR/backend.env as CLOUD_UNAVAILABLE and the script fails, or with --or-skip ends
# successfully so that the tests which need the backend skip with that reason.
set -euo pipefail

or_skip=0
if [ "${1:-}" = "--or-skip" ]; then
  or_skip=1
  shift
fi
if [ $# -ne 1 ]; then
  echo "usage: $0 [--or-skip] STATE_DIR" >&2
  exit 2
fi

here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$1"
state="$(cd "$1" && pwd)"
env_file="$state/backend.env"

# A backend left running by an earlier run of this state folder goes first.
"$here/cloud-down.sh" "$state" >/dev/null 2>&1 || true
umask 077
: >"$env_file"

unavailable() {
  echo "cloud-up: the backend cannot start: $1" >&2
  "$here/cloud-down.sh" "$state" >/dev/null 2>&1 || true
  echo "CLOUD_UNAVAILABLE=$1" >"$env_file"
  [ "$or_skip" -eq 1 ] && exit 0
  exit 1
}

postgres_bin() {
  local dir
  for dir in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
    if [ -x "$dir/initdb" ] && [ -x "$dir/pg_ctl" ]; then
      echo "$dir"
      return 0
    fi
  done
  return 1
}

if ! command -v npm >/dev/null 2>&1 || ! postgres_bin >/dev/null; then
  bash "$here/install-deps.sh" || unavailable "installing postgresql and npm failed"
fi
command -v node >/dev/null 2>&1 || unavailable "no node on the path"
command -v npm >/dev/null 2>&1 || unavailable "no npm on the path"
pg_bin="$(postgres_bin)" || unavailable "no PostgreSQL server under /usr/lib/postgresql"

# The server's pinned release needs Node 20.19 or newer.
node_version="$(node --version)"
IFS=. read -r major minor _ <<<"${node_version#v}"
if [ "$major" -lt 20 ] || { [ "$major" -eq 20 ] && [ "$minor" -lt 19 ]; }; then
  unavailable "Parse Server 9 needs Node 20.19 or newer, this machine has $node_version"
fi

# --- the server, installed once per lock file --------------------------------------------------
lock="$here/cloud/package-lock.json"
lock_id="$(sha256sum "$lock" | cut -c1-16)"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/pawjournal-cloud"
cache="$cache_root/$lock_id"
mkdir -p "$cache_root"
if [ ! -f "$cache/.installed" ]; then
  echo "cloud-up: installing Parse Server into $cache (once)" >&2
  (
    flock 9
    if [ ! -f "$cache/.installed" ]; then
      rm -rf "$cache"
      mkdir -p "$cache"
      cp "$here/cloud/package.json" "$lock" "$cache/"
      (cd "$cache" && timeout 900 npm ci --omit=dev --ignore-scripts --no-audit --no-fund --loglevel=error) >&2
      touch "$cache/.installed"
    fi
  ) 9>"$cache_root/.install.lock" || unavailable "npm could not install Parse Server (see the output above)"
fi

free_port() {
  node -e 'const s=require("net").createServer();s.listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close();})'
}

run_dir="$(mktemp -d "${TMPDIR:-/tmp}/pawjournal-cloud.XXXXXX")"
{
  echo "RUN_DIR=$run_dir"
  echo "PG_BIN=$pg_bin"
} >"$state/run.env"

# --- PostgreSQL, as the postgres user when we are root (it refuses to run as root) -------------
as_db=()
if [ "$(id -u)" -eq 0 ]; then
  getent passwd postgres >/dev/null || unavailable "running as root, and there is no postgres user to run PostgreSQL as"
  chown postgres "$run_dir"
  as_db=(runuser -u postgres --)
  echo "DB_USER=postgres" >>"$state/run.env"
fi
pg_data="$run_dir/pg"
pg_port="$(free_port)"
"${as_db[@]}" "$pg_bin/initdb" -D "$pg_data" -U postgres -A trust -E UTF8 --no-sync >"$run_dir/initdb.log" 2>&1 ||
  unavailable "initdb failed: $(tail -n 3 "$run_dir/initdb.log" | tr '\n' ' ')"
"${as_db[@]}" "$pg_bin/pg_ctl" -D "$pg_data" -l "$run_dir/postgres.log" -w -t 30 \
  -o "-p $pg_port -c listen_addresses=127.0.0.1 -k $run_dir -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
  start >/dev/null 2>&1 || unavailable "PostgreSQL did not start: $(tail -n 3 "$run_dir/postgres.log" | tr '\n' ' ')"
echo "PG_DATA=$pg_data" >>"$state/run.env"

# --- Parse Server ------------------------------------------------------------------------------
key() { od -An -N16 -tx1 /dev/urandom | tr -d ' \n'; }
app_id="$(key)"
rest_key="$(key)"
master_key="$(key)"
parse_port="$(free_port)"
url="http://127.0.0.1:$parse_port/parse"
cat >"$run_dir/parse.json" <<EOF
{
  "appId": "$app_id",
  "masterKey": "$master_key",
  "restAPIKey": "$rest_key",
  "databaseURI": "postgres://postgres@127.0.0.1:$pg_port/postgres",
  "host": "127.0.0.1",
  "port": $parse_port,
  "mountPath": "/parse",
  "serverURL": "$url",
  "masterKeyIps": ["127.0.0.1"],
  "allowClientClassCreation": false,
  "enableAnonymousUsers": true,
  "logLevel": "error",
  "logsFolder": "$run_dir/logs"
}
EOF
cd "$run_dir"
setsid node "$cache/node_modules/parse-server/bin/parse-server" "$run_dir/parse.json" >"$run_dir/parse.log" 2>&1 &
echo "PARSE_PID=$!" >>"$state/run.env"

if ! PARSE_URL="$url" PARSE_APP_ID="$app_id" PARSE_MASTER_KEY="$master_key" PARSE_WAIT_SECONDS=60 \
  node "$here/cloud/prepare.mjs" 2>"$run_dir/prepare.log"; then
  unavailable "Parse Server did not come up: $(tail -n 3 "$run_dir/prepare.log" "$run_dir/parse.log" | tr '\n' ' ')"
fi

{
  echo "CLOUD_URL=$url"
  echo "CLOUD_APP_ID=$app_id"
  echo "CLOUD_REST_KEY=$rest_key"
} >"$env_file"
echo "$url"
