#!/usr/bin/env bash
# Peak memory (maximum resident set, from /usr/bin/time -v) of the release app: the headless tour
# cut after each of its areas (flat when nothing piles up from shot to shot), the whole tour, and a
# start-up into the main scene in a window (under Xvfb). Run after `make bench` or `make demo`.
set -euo pipefail
cd "$(dirname "$0")/.."
app=build/release/app
[ -x "$app" ] || { echo "memory: build the release first (make bench)"; exit 1; }
gallery=build/release/generated/gallery  # the pictures the tour picks, as make demo gives them
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Peak RSS in MB of the app run with the arguments given, inside the command in `wrap` if any.
wrap=()
peak_mb() {
  rm -rf "$work/data" "$work/shots"
  "${wrap[@]}" /usr/bin/time -v -o "$work/time.txt" "$app" --data-dir "$work/data" "$@" \
    >"$work/out.txt" 2>&1 || { cat "$work/out.txt" >&2; return 1; }
  awk '/Maximum resident set size/ { printf "%.0f", $6 / 1024 }' "$work/time.txt"
}

# The tour's own areas, each run from the start up to and including it, then quit.
steps=""
while read -r word area; do
  [ "$word" = include ] || continue
  steps+="include $PWD/demo/$area"$'\n'
  name=$(basename "$area" .script)
  printf '%squit\n' "$steps" > "$work/upto-$name.script"
  mb=$(peak_mb --headless --script "$work/upto-$name.script" --shots "$work/shots" --gallery "$gallery")
  printf 'tour up to %-12s peak RSS %4s MB  (%s shots)\n' "$name" "$mb" "$(ls "$work/shots" | wc -l)"
done < demo/tour.script

mb=$(peak_mb --headless --script demo/tour.script --shots "$work/shots" --gallery "$gallery")
printf 'whole headless tour     peak RSS %4s MB\n' "$mb"

printf 'clock 2026-12-27 09:00\nwaitfor Canvas/Always/FunctionButtonPanel 15\nwait 1\nquit\n' > "$work/start.script"
if command -v xvfb-run >/dev/null; then
  wrap=(env SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x2000x24")
  mb=$(peak_mb --script "$work/start.script")
  printf 'start-up in a window    peak RSS %4s MB\n' "$mb"
fi
