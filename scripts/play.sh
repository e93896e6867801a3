#!/usr/bin/env bash
# Runs the player of BUILD_DIR for GAME: in a window when a display is there, else headless,
# writing screenshots. Usage: scripts/play.sh BUILD_DIR [GAME]
set -euo pipefail

build=${1:?usage: scripts/play.sh BUILD_DIR [GAME]}
game=${2:-}
player="$build/platform/desktop/mindgates-player"
if [ ! -x "$player" ]; then
  echo "play: $player is missing; build it first (make release)" >&2
  exit 1
fi

args=()
# The game options arrive with the game library; until then the demo runs and --game is left out.
if [ -n "$game" ]; then
  if "$player" --help | grep -q -- '--game'; then
    args+=(--game "$game")
  else
    echo "play: this player has no --game option yet; running what it is linked with"
  fi
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$player" "${args[@]}"
fi

shots="${MG_SCREENSHOT_DIR:-$build/screenshots}"
mkdir -p "$shots"
echo "play: no display; running headless, screenshots go to $shots"
# A game with its own screenshot driver plays its key screens through the script protocol.
screens="$(dirname "$0")/../tests/game${game}/screens.py"
if [ -n "$game" ] && [ -x "$screens" ] && [ -x /usr/bin/python3 ]; then
  # The map and gate 1's panel first, as for every game.
  MG_SCREENSHOT_DIR="$shots" "$player" --headless "${args[@]}"
  exec /usr/bin/python3 "$screens" "$player" "$shots"
fi
MG_SCREENSHOT_DIR="$shots" exec "$player" --headless "${args[@]}"
