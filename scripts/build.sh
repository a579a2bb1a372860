#!/usr/bin/env bash
# Configures and builds one of the project's builds by its CMake preset (CMakePresets.json):
# native (default), windows, sanitize, threads or fuzz.
# Names after the kind build only those targets (and what they need), e.g. scripts/build.sh native qav-sim.
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-native}"
case "$kind" in
  native|windows|sanitize|threads|fuzz) ;;
  *) echo "usage: scripts/build.sh [native|windows|sanitize|threads|fuzz] [TARGET...]" >&2; exit 2 ;;
esac
args=()
# A compiler cache, where the machine has one, makes rebuilds and second checkouts cheap.
if command -v ccache >/dev/null; then args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
shift $(($# > 0 ? 1 : 0))
# Checks that run side by side (scripts/test.sh) may ask for the same build folder: they
# build it one at a time, the later ones waiting for the first, then finding little to do.
folder=build
[ "$kind" = native ] || folder="build-$kind"
mkdir -p "$folder"
exec 9>"$folder/.build-lock"
flock 9
cmake --preset "$kind" "${args[@]}" >/dev/null
cmake --build --preset "$kind" -j "${QAV_JOBS:-$(nproc)}" ${1+--target "$@"}
