#!/usr/bin/env bash
# Runs the data-layer fuzz targets of a fuzz build (make fuzz-build) for a given time each, in
# parallel, and prints each target's executions. A crash, a leak or undefined behaviour stops
# that target and makes the script fail; its input is kept under BUILD/fuzz-findings/.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS [JOBS] [TARGET...]   (default: every fuzz_data_* target)
set -euo pipefail

build=${1:?usage: scripts/fuzz.sh BUILD_DIR SECONDS [JOBS] [TARGET...]}
seconds=${2:?usage: scripts/fuzz.sh BUILD_DIR SECONDS [JOBS] [TARGET...]}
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

run_one() {
  local name=$1 program corpus
  program=$(find "$build/fuzz" -type f -executable -name "$name" | head -n 1)
  corpus="$build/fuzz/data/${name}_corpus"
  mkdir -p "$corpus"
  # Seeds are the shipped level files; new inputs go to the scratch corpus.
  (cd "$root" && "$program" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
     -artifact_prefix="$findings/$name-" "$corpus" Resources/base) >"$logs/$name.log" 2>&1
}

status=0
pids=()
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_one "$name" & pids+=($!)
done
for i in "${!pids[@]}"; do
  name=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$name.log" | grep -o '[0-9]*$' || echo '?')
    echo "$name: $runs executions, clean"
  else
    echo "$name: FAILED, see below" >&2
    tail -n 40 "$logs/$name.log" >&2
    status=1
  fi
done
exit $status
