#!/usr/bin/env bash
# Stops what scripts/cloud-up.sh STATE_DIR started and removes its temporary folder.
#
#   scripts/cloud-down.sh STATE_DIR
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 STATE_DIR" >&2
  exit 2
fi
state="$1"
run_env="$state/run.env"
[ -f "$run_env" ] || exit 0

RUN_DIR="" PG_BIN="" PG_DATA="" PARSE_PID="" DB_USER=""
while IFS='=' read -r name value; do
  case "$name" in
    RUN_DIR) RUN_DIR="$value" ;;
    PG_BIN) PG_BIN="$value" ;;
    PG_DATA) PG_DATA="$value" ;;
    PARSE_PID) PARSE_PID="$value" ;;
    DB_USER) DB_USER="$value" ;;
  esac
done <"$run_env"

# Only the server this state started: its pid, and its command line naming this run's folder.
if [ -n "$PARSE_PID" ] && grep -qF "$RUN_DIR/parse.json" "/proc/$PARSE_PID/cmdline" 2>/dev/null; then
  kill "$PARSE_PID" 2>/dev/null
  for _ in $(seq 50); do
    kill -0 "$PARSE_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$PARSE_PID" 2>/dev/null
fi

if [ -n "$PG_DATA" ] && [ -f "$PG_DATA/postmaster.pid" ]; then
  as_db=()
  [ -n "$DB_USER" ] && as_db=(runuser -u "$DB_USER" --)
  "${as_db[@]}" "$PG_BIN/pg_ctl" -D "$PG_DATA" -m immediate -w -t 20 stop >/dev/null 2>&1
fi

case "$RUN_DIR" in
  */pawjournal-cloud.*) rm -rf "$RUN_DIR" ;;
esac
rm -f "$run_env" "$state/backend.env"
exit 0
