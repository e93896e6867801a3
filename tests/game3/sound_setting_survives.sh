#!/bin/sh
# The sound choice of the pause panel survives a restart of the player.
# usage: sound_setting_survives.sh PLAYER RESOURCES_DIR
set -eu
player=$1
resources=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
progress=2,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1

# Gate 1 on the map, its start button, the countdown, the pause button.
open_pause='wait 0.5
tap 150 1005
wait 0.6
tap 375 200
wait 4
tap 45 1248.62
wait 0.2'

run() {
  printf '%s\n%s\nquit\n' "$open_pause" "$1" |
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
      "$player" --headless --script - --game 3 --progress "$progress" --resources "$resources" >"$home/out" 2>&1 || {
    cat "$home/out"
    echo "player run failed: $1"
    exit 1
  }
  # Commands from standard input report their errors and go on: look for them.
  if grep '^error:' "$home/out"; then
    echo "in: $1"
    exit 1
  fi
}

# The sound button lies at (0.5 w, 0.45 h) of the 600 x 800 panel centred on (375, 667).
run 'expect 开启声音
tap 375 627
wait 0.1
expect 关闭声音'
run 'expect 关闭声音'
echo "sound setting kept across two runs"
