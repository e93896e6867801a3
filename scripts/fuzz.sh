#!/usr/bin/env bash
# Runs the data-layer fuzz targets of a fuzz build (make fuzz-build) for a given time each, in
# parallel, and prints each target's executions. A crash, a leak or undefined behaviour stops
# that worker and makes the script fail; its input is kept under BUILD/fuzz-findings/.
#
# A target may be given as NAME:WORKERS to run that many processes on it at once; they share one
# corpus folder (each reloads what the others find) and their executions are added up. Slow
# targets get more workers so every target reaches a like count in the same time.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS [JOBS] [TARGET[:WORKERS]...]
#        (default: every fuzz_data_* target, one worker each; JOBS caps the processes at once)
set -euo pipefail

build=${1:?usage: scripts/fuzz.sh BUILD_DIR SECONDS [JOBS] [TARGET[:WORKERS]...]}
seconds=${2:?usage: scripts/fuzz.sh BUILD_DIR SECONDS [JOBS] [TARGET[:WORKERS]...]}
jobs=${3:-$(nproc)}
shift $(( $# < 3 ? $# : 3 ))
root=$(cd "$(dirname "$0")/.." && pwd)

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(find "$build/fuzz" -type f -executable -name 'fuzz_data_*' -printf '%f\n' | sort)
fi
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets under $build/fuzz; build them first (make fuzz-build)" >&2
  exit 1
fi

findings="$build/fuzz-findings"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
mkdir -p "$findings"

run_worker() {
  local name=$1 worker=$2 program corpus
  program=$(find "$build/fuzz" -type f -executable -name "$name" | head -n 1)
  if [ -z "$program" ]; then
    echo "fuzz: no target named $name under $build/fuzz" >"$logs/$name.$worker.log"
    return 1
  fi
  corpus="$build/fuzz/data/${name}_corpus"
  mkdir -p "$corpus"
  # Seeds are the shipped level files; new inputs go to the scratch corpus.
  (cd "$root" && "$program" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
     -artifact_prefix="$findings/$name-" "$corpus" Resources/base) >"$logs/$name.$worker.log" 2>&1
}

# A worker that fails leaves a mark beside its log.
run_marked() {
  run_worker "$1" "$2" || touch "$logs/$1.$2.failed"
}

names=()
counts=()
for entry in "${targets[@]}"; do
  name=${entry%%:*}
  workers=1
  [ "$entry" != "$name" ] && workers=${entry#*:}
  names+=("$name")
  counts+=("$workers")
  for ((w = 0; w < workers; ++w)); do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
    run_marked "$name" "$w" &
  done
done
wait

status=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  total=0
  bad=""
  for ((w = 0; w < counts[i]; ++w)); do
    log="$logs/$name.$w.log"
    [ -e "$logs/$name.$w.failed" ] && bad=$log
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    total=$((total + runs))
  done
  if [ -n "$bad" ]; then
    echo "$name: FAILED, see below" >&2
    tail -n 40 "$bad" >&2
    status=1
    continue
  fi
  echo "$name: $total executions in ${counts[$i]} worker(s), clean"
done
exit $status
