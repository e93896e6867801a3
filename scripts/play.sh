#!/usr/bin/env bash
# Runs the player of BUILD_DIR for GAME: in a window when a display is there, else headless,
# writing the game's screens with mg-screens (tools/screens). Usage: scripts/play.sh BUILD_DIR [GAME]
set -euo pipefail

build=${1:?usage: scripts/play.sh BUILD_DIR [GAME]}
game=${2:-}
player="$build/platform/desktop/mindgates-player"
if [ ! -x "$player" ]; then
  echo "play: $player is missing; build it first (make release)" >&2
  exit 1
fi

args=()
# A player built without the game library (the engine demo) has no --game option: it runs as it is.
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
screens="$build/tools/screens/mg-screens"
if [ ! -x "$screens" ]; then
  echo "play: $screens is missing; build it first (make release)" >&2
  exit 1
fi
echo "play: no display; running headless, screenshots go to $shots"
exec "$screens" --game "${game:-all}" --out "$shots"
