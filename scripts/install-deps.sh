#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need; only the missing ones.
# As root it runs apt-get itself, through sudo when that works without a password; otherwise it
# prints the command to run and stops.
#
# `install-deps.sh arm64` adds what the aarch64 cross build and its run under user-mode emulation
# need: the cross compiler, qemu-user, and the arm64 development packages of our libraries through
# multiarch (the arm64 architecture is added to dpkg first). It never lets apt remove a package to
# make room for an arm64 one: the host's own toolchain stays as it is.
set -euo pipefail

mode=${1:-host}
case "$mode" in
  host | arm64) ;;
  *)
    echo "usage: scripts/install-deps.sh [arm64]" >&2
    exit 2
    ;;
esac

packages=(
  build-essential cmake pkg-config
  libsdl2-dev  # the desktop player's window, input and events
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri  # GLES2/EGL and Mesa's drivers, headless too
  libfreetype-dev libpng-dev zlib1g-dev
  fonts-wqy-microhei python3-fonttools  # the source of the shipped font subset, and its tool
  rapidjson-dev libbox2d-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev libfuzzer-14-dev
  openjdk-17-jdk-headless
  python3 python3-pil python3-matplotlib python3-numpy
  xvfb  # the virtual display of the window player's benchmark
)
if [ "$mode" = arm64 ]; then
  # The headers-only and data packages (RapidJSON, fonts, the JDK's jni.h) serve both processors.
  packages+=(
    g++-aarch64-linux-gnu qemu-user
    libsdl2-dev:arm64 libbox2d-dev:arm64
    libegl-dev:arm64 libgles-dev:arm64 libegl-mesa0:arm64 libgl1-mesa-dri:arm64
    libfreetype-dev:arm64 libpng-dev:arm64 zlib1g-dev:arm64
    libgtest-dev:arm64 libgmock-dev:arm64
    libasan8:arm64 libubsan1:arm64
  )
fi

# Runs a command as root: directly, through passwordless sudo, or not at all (returns 1).
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo "$@"
  else
    return 1
  fi
}

if [ "$mode" = arm64 ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  echo "install-deps: adding the arm64 architecture to dpkg"
  if ! as_root dpkg --add-architecture arm64; then
    echo "install-deps: run this as root, then try again:"
    echo "  dpkg --add-architecture arm64 && apt-get update"
    exit 1
  fi
fi

install_missing() {
  echo "install-deps: missing packages: ${missing[*]}"
  install=(apt-get install -y -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}")
  if ! as_root true; then
    echo "install-deps: run this as root, then try again:"
    echo "  apt-get update && apt-get install -y ${missing[*]}"
    exit 1
  fi
  as_root apt-get update -qq
  if [ "$mode" = arm64 ]; then
    # A foreign -dev package that clashes with an installed one would make apt remove the host's.
    removals=$(apt-get install -s --no-install-recommends "${missing[@]}" | grep '^Remv' || true)
    if [ -n "$removals" ]; then
      echo "install-deps: installing the arm64 packages would remove these; nothing was installed:" >&2
      echo "$removals" >&2
      exit 1
    fi
  fi
  as_root env DEBIAN_FRONTEND=noninteractive "${install[@]}"
}

# The JVM test under emulation needs a JVM of the phone's processor. The arm64 JDK packages cannot
# be installed beside the host's (they are not multiarch), so the arm64 JRE's package is unpacked
# into a folder of its own; its settings links into /etc point at the copies the package carries.
ARM64_JRE=${ARM64_JRE:-/opt/mindgates/jre-arm64}
install_arm64_jre() {
  if [ -x "$ARM64_JRE/bin/java" ]; then
    return 0
  fi
  if ! as_root true; then
    echo "install-deps: run this as root to unpack the arm64 JRE into $ARM64_JRE"
    exit 1
  fi
  echo "install-deps: unpacking openjdk-17-jre-headless:arm64 into $ARM64_JRE"
  local tmp
  tmp=$(mktemp -d)
  chmod 755 "$tmp"
  as_root apt-get update -qq
  if ! (cd "$tmp" && apt-get download -q openjdk-17-jre-headless:arm64 >"$tmp/download.log" 2>&1); then
    cat "$tmp/download.log" >&2
    echo "install-deps: could not download openjdk-17-jre-headless:arm64" >&2
    exit 1
  fi
  local deb
  deb=$(ls "$tmp"/openjdk-17-jre-headless_*_arm64.deb)
  dpkg-deb -x "$deb" "$tmp/root"
  local jre="$tmp/root/usr/lib/jvm/java-17-openjdk-arm64"
  find "$jre" -type l -lname '/etc/java-17-openjdk/*' | while read -r link; do
    target=$(readlink "$link")
    rm "$link"
    cp "$tmp/root$target" "$link"
  done
  as_root mkdir -p "$(dirname "$ARM64_JRE")"
  as_root rm -rf "$ARM64_JRE"
  as_root cp -a "$jre" "$ARM64_JRE"
  rm -rf "$tmp"
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  install_missing
fi
if [ "$mode" = arm64 ]; then
  install_arm64_jre
fi
