#!/usr/bin/env bash
# Screenshots of the level-select map and of gate 1's ready panel for every game.
# Usage: screenshots/shell/make.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/release}
player="$build/platform/desktop/mindgates-player"
out="$root/screenshots/shell"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Every state on the map: open, full score, passed, locked (gate 1 open for the panel).
progress="2,4,3,1,7,3,4,2,1,1,3,1,2,4,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"
for game in 1 2 3 4 5 6 7 8 9 10; do
  sed "s|\${OUT}|$out/game$game|g" "$out/map_and_panel.txt" |
    "$player" --headless --game "$game" --progress "$progress" --data-dir "$data" --script - >/dev/null
  echo "game $game: $out/game${game}_map.png $out/game${game}_panel.png"
done
