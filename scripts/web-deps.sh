#!/usr/bin/env bash
# Builds the library's dependencies for WebAssembly from their Debian source packages, at the
# versions the native build links (the installed -dev packages' source versions), into static
# libraries under OUT/prefix. Emscripten's own ports would download at build time; these come
# through apt-get source (the deb-src entry of `scripts/install-deps.sh web`).
#
#   scripts/web-deps.sh OUT [JOBS]
#
# Each library is built once per version: OUT/prefix/.built-<package>-<version> marks it done, so
# a second run does nothing. RapidJSON is headers only: the native package's, linked in.
set -euo pipefail

out=${1:?usage: web-deps.sh OUT [JOBS]}
jobs=${2:-5}
mkdir -p "$out"
out=$(cd "$out" && pwd)
prefix=$out/prefix
mkdir -p "$out/src" "$out/build" "$prefix"

# Debian's emscripten runs its JavaScript tools with the machine's node, which finds Debian's acorn
# only through NODE_PATH when it is not Debian's own node.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The source package and version behind an installed binary package.
source_of() { dpkg-query -W -f='${source:Package} ${source:Version}\n' "$1:$(dpkg --print-architecture)" | head -n 1; }

# Fetches and unpacks source package $1 at version $2 (once); prints its folder.
fetch() {
  local package=$1 version=$2
  local dir
  local folder="$out/src/$package-${version#*:}"
  dir=$(find "$folder" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n 1 || true)
  if [ -z "$dir" ]; then
    rm -rf "$folder"
    mkdir -p "$folder"
    if ! (cd "$folder" && apt-get source -q "$package=$version" >../$package.fetch.log 2>&1); then
      # The archive keeps only a suite's newest source; an installed -dev that lags it still builds.
      echo "web-deps: $package $version is not in the archive; fetching its newest source instead" >&2
      if ! (cd "$folder" && apt-get source -q "$package" >>../$package.fetch.log 2>&1); then
        cat "$out/src/$package.fetch.log" >&2
        echo "web-deps: cannot fetch the source of $package (run scripts/install-deps.sh web)" >&2
        exit 1
      fi
    fi
    dir=$(find "$folder" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  fi
  echo "$dir"
}

# build NAME DEVPACKAGE KIND ARGS...: configure (KIND cmake or configure), build and install one
# library.
build() {
  local name=$1 dev=$2 kind=$3
  shift 3
  local package version
  read -r package version < <(source_of "$dev") || true
  if [ -z "$package" ] || [ -z "$version" ]; then
    echo "web-deps: $dev is not installed (run scripts/install-deps.sh)" >&2
    exit 1
  fi
  local stamp="$prefix/.built-$package-${version#*:}"
  if [ -f "$stamp" ]; then
    return 0
  fi
  local src
  src=$(fetch "$package" "$version")
  echo "web-deps: building $name from $package $version"
  local build="$out/build/$name"
  rm -rf "$build"
  local log="$out/build/$name.log"
  if [ "$kind" = configure ]; then
    # A configure script builds in its source tree: a copy of it.
    if ! {
      cp -a "$src" "$build" &&
        (cd "$build" && CFLAGS="-O2 -ffp-contract=off" emconfigure ./configure --prefix="$prefix" "$@" &&
          emmake make -j "$jobs" && emmake make install)
    } >"$log" 2>&1; then
      tail -n 40 "$log" >&2
      echo "web-deps: building $name failed (whole log: $log)" >&2
      exit 1
    fi
    touch "$stamp"
    return 0
  fi
  if ! {
    emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS=-ffp-contract=off \
      -DCMAKE_CXX_FLAGS=-ffp-contract=off "$@" &&
      cmake --build "$build" -j "$jobs" &&
      cmake --install "$build"
  } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "web-deps: building $name failed (whole log: $log)" >&2
    exit 1
  fi
  touch "$stamp"
}

# Debian's zlib source lacks the files its CMake build wants on every platform; its own configure
# script builds the static library.
build zlib zlib1g-dev configure --static
build libpng libpng-dev cmake -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_EXECUTABLES=ON
# FreeType's gzip support links our zlib (its bundled copy would clash with it at link time).
build freetype libfreetype-dev cmake -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include"
build box2d libbox2d-dev cmake -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
# RapidJSON is headers only: the native package's, seen from the prefix so that the web build does
# not put the machine's /usr/include on its path.
if [ ! -f /usr/include/rapidjson/document.h ]; then
  echo "web-deps: RapidJSON's headers are missing (run scripts/install-deps.sh)" >&2
  exit 1
fi
ln -sfn /usr/include/rapidjson "$prefix/include/rapidjson"
echo "web-deps: zlib, libpng, FreeType and Box2D ready in $prefix"
