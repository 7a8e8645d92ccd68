#!/usr/bin/env bash
# Runs every fuzz target built by the preset "fuzz" for a bounded time over its seed corpus: the
# regression cases in fuzz/seeds/<target>/ and the shipped files it reads. Prints each target's
# executions per second; stops with the first target that finds a fault (its input is kept in
# build/fuzz/findings/).
#   scripts/fuzz.sh [seconds per target, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
build=build/fuzz
declare -A shipped=(
  [fjson]="assets/catalogue.json assets/config/config_names.json assets/templates"
  [config]="assets/config/config.json"
  [pagetemplate]="assets/templates"
  [script]="demo/tour.script"
  [userinfo]="" [bookdata]="" [chargedata]=""
)
mkdir -p "$build/findings"
summary=()
for target in fjson config userinfo bookdata chargedata pagetemplate script; do
  program="$build/fuzz/fuzz_$target"
  [ -x "$program" ] || { echo "fuzz: $program is not built (cmake --build --preset fuzz)"; exit 1; }
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  cp -r fuzz/seeds/"$target"/. "$corpus"/
  for source in ${shipped[$target]}; do
    if [ -d "$source" ]; then cp "$source"/* "$corpus"/; else cp "$source" "$corpus"/; fi
  done
  echo "== fuzz_$target: $seconds s over $(ls "$corpus" | wc -l) inputs"
  log="$build/findings/fuzz_$target.log"
  status=0
  "$program" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
    "$corpus" >"$log" 2>&1 || status=$?
  grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::number_of_executed_units|^stat::peak_rss' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz: fuzz_$target found a fault; its input is in $build/findings/"
    exit 1
  fi
  rate=$(sed -n 's/^#[0-9]*[[:space:]]*DONE.* exec\/s: \([0-9]*\).*/\1/p' "$log")
  summary+=("fuzz_$target: ${rate:-?} executions/s")
done
printf '%s\n' "== executions per second" "${summary[@]}"
