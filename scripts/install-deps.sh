#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need; only the missing ones.
# As root it runs apt-get itself, through sudo when that works without a password; otherwise it
# prints the command to run and stops.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libfontconfig1-dev fonts-wqy-microhei
  rapidjson-dev libbox2d-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev libfuzzer-14-dev
  openjdk-17-jdk-headless
  python3 python3-pil python3-matplotlib python3-numpy
  xvfb  # the virtual display of the window player's benchmark
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: missing packages: ${missing[*]}"
cmd=(env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  "${cmd[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo apt-get update -qq
  sudo "${cmd[@]}"
else
  echo "install-deps: run this as root, then try again:"
  echo "  apt-get update && apt-get install -y ${missing[*]}"
  exit 1
fi
