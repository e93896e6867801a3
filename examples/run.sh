#!/usr/bin/env bash
# Runs every example script headless and refreshes examples/screenshots/.
# The first line of a script names the program and its options: "# player: PROGRAM [OPTIONS]".
# Usage: examples/run.sh BUILD_DIR [SCRIPT...]
set -euo pipefail

build=$(cd "${1:?usage: examples/run.sh BUILD_DIR [SCRIPT...]}" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)
scripts=("$@")
if [ ${#scripts[@]} -eq 0 ]; then
  scripts=("$here"/*.txt)
fi

# Stored settings and progress of the examples stay out of the user's folders.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"

status=0
cd "$here"
for script in "${scripts[@]}"; do
  header=$(head -n 1 "$script")
  if [[ "$header" != "# player: "* ]]; then
    echo "examples: $script does not start with '# player: PROGRAM [OPTIONS]'" >&2
    status=1
    continue
  fi
  read -r -a words <<< "${header#\# player: }"
  program="$build/platform/desktop/${words[0]}"
  echo "== $(basename "$script") (${words[*]})"
  if ! "$program" --headless "${words[@]:1}" --script "$script" > "$scratch/out.txt" 2> "$scratch/err.txt"; then
    echo "examples: $(basename "$script") failed:" >&2
    tail -n 5 "$scratch/out.txt" "$scratch/err.txt" >&2
    status=1
  fi
done
exit $status
