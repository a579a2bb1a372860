#!/usr/bin/env bash
# Installs what building and testing need on a Debian machine. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libbenchmark-dev
  g++-mingw-w64-x86-64 wine64
  clang libclang-rt-14-dev clang-tidy clang-format
  libimgui-dev libstb-dev libglfw3-dev libgl-dev libgl1-mesa-dri xvfb xauth imagemagick
  libedit-dev
  zip unzip valgrind ccache
  cmark-gfm libxml2-utils
  util-linux
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${#missing[@]} packages with apt-get: ${missing[*]}"
  echo "setup: with their dependencies this downloads several hundred megabytes (compilers, MinGW-w64, Wine, Clang)"
  echo "setup: and takes a while on a fresh machine, often several minutes; apt-get's progress follows"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  echo "setup: updating the package lists"
  $sudo_cmd apt-get update -qq
  # apt-get's summary and one line per package set up; its warnings and errors pass unfiltered.
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}" |
    sed -u -n -e '/^Need to get/p' -e '/^After this operation/p' -e 's/^Setting up \([^ ]*\).*/setup: set up \1/p'
  echo "setup: done"
fi
