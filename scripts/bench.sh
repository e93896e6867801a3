#!/usr/bin/env bash
# Runs every benchmark of BUILD_DIR (a release build), each folder's programs in turn, and
# prints the draw ratio the engine targets (our GLES2 draw / a hand-written batch).
# Usage: scripts/bench.sh BUILD_DIR [extra Google Benchmark flags...]
set -euo pipefail

build=${1:?usage: scripts/bench.sh BUILD_DIR [benchmark flags]}
shift
if [ ! -d "$build/bench" ]; then
  echo "bench: $build/bench is missing; build it first (make release)" >&2
  exit 1
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
while IFS= read -r program; do
  name=$(basename "$program")
  echo "== $name"
  if ! "$program" --benchmark_out="$out/$name.json" --benchmark_out_format=json "$@"; then
    echo "bench: $name failed" >&2
    status=1
  fi
done < <(find "$build/bench" -mindepth 2 -maxdepth 2 -type f -executable -name '*bench*' | sort)

if [ -f "$out/engine_frame_bench.json" ]; then
  /usr/bin/python3 - "$out/engine_frame_bench.json" <<'PY'
import json, sys
runs = {b["name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
ours, hand = runs.get("BM_DrawThroughGLES2Renderer"), runs.get("BM_DrawHandWrittenBatch")
if ours and hand:
    print(f"== draw ratio (ours / hand-written): {ours / hand:.3f} (target at most 1.2)")
PY
fi
exit $status
