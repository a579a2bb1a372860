#!/usr/bin/env bash
# Configures and builds one of the project's builds: native (default), windows, sanitize, threads or fuzz.
# Names after the kind build only those targets (and what they need), e.g. scripts/build.sh native qav-sim.
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-native}"
targets=()
case "$kind" in
  native)   dir=build;          args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  windows)  dir=build-windows;  args=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DQAV_BUILD_TESTS=OFF) ;;
  sanitize) dir=build-sanitize; args=(-DCMAKE_BUILD_TYPE=Debug -DQAV_SANITIZE=ON -DQAV_BUILD_GUI=OFF) ;;
  threads)  dir=build-threads;  args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQAV_THREAD_SANITIZE=ON -DQAV_BUILD_GUI=OFF)
            targets=(qav_thread_tests) ;;
  fuzz)     dir=build-fuzz;     args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQAV_FUZZ=ON -DQAV_BUILD_TESTS=OFF -DQAV_BUILD_GUI=OFF) ;;
  *) echo "usage: scripts/build.sh [native|windows|sanitize|threads|fuzz] [TARGET...]" >&2; exit 2 ;;
esac
# A compiler cache, where the machine has one, makes rebuilds and second checkouts cheap.
if command -v ccache >/dev/null; then args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
shift $(($# > 0 ? 1 : 0))
[ $# -eq 0 ] || targets=("$@")
cmake -S . -B "$dir" -G Ninja "${args[@]}" >/dev/null
cmake --build "$dir" -j "${QAV_JOBS:-$(nproc)}" ${targets[0]+--target "${targets[@]}"}
