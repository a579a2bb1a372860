#!/usr/bin/env bash
# Instructions per iteration of each benchmark, counted by callgrind inside the
# timed loop only: deterministic, unlike times on a shared machine. Each benchmark
# runs a single iteration (the setup before it has warmed everything up); the
# figures are net of EmptyIteration, the loop and its counting alone.
# Usage: bench/instructions.sh [path/to/qav_bench]
set -euo pipefail
bench="${1:-build/qav_bench}"
names=(EmptyIteration SteadyFrame ReplayedCalls SliderChangeFrame PresetLoad ActorSave StartupFrame StartupMovingLooks)
loop=0
for name in "${names[@]}"; do
  collected=$(valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=/dev/null \
    "$bench" --benchmark_filter="^${name}\$" --benchmark_min_time=0 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  if [ "$name" = EmptyIteration ]; then
    loop=$collected
    printf '%-18s %10s instructions (subtracted below)\n' "$name" "$collected"
  else
    printf '%-18s %10s instructions\n' "$name" "$((collected - loop))"
  fi
done
