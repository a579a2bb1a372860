#!/usr/bin/env bash
# A bounded run of every fuzz target, each built with AddressSanitizer and
# UndefinedBehaviorSanitizer, starting from its seed corpus in fuzz/corpus/<target>/.
# QAV_FUZZ_SECONDS sets the time per target (default 8); a longer run that also keeps
# what it learns in build-fuzz/run/corpus/: QAV_FUZZ_SECONDS=600 scripts/checks/60-fuzz.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh fuzz

seconds="${QAV_FUZZ_SECONDS:-8}"
run="$PWD/build-fuzz/run"
mkdir -p "$run/artifacts"
for target in config value_file language input_line session; do
  # New inputs go to the first folder, never into the seeds.
  mkdir -p "$run/corpus/$target"
  if ! build-fuzz/fuzz_$target -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$run/artifacts/$target-" "$run/corpus/$target" "fuzz/corpus/$target" \
      > "$run/$target.log" 2>&1; then
    tail -60 "$run/$target.log"
    echo "fuzz_$target failed: the input is in $run/artifacts/; rerun it with build-fuzz/fuzz_$target <file>"
    exit 1
  fi
  echo "fuzz_$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$run/$target.log") executions in ${seconds} s"
done
