#!/usr/bin/env bash
# A bounded run of the fuzz targets named (all of them when none is: one for each
# fuzz/<target>_fuzz.cpp), each built with AddressSanitizer and UndefinedBehaviorSanitizer,
# starting from its seed corpus in fuzz/corpus/<target>/. QAV_FUZZ_SECONDS sets the time per
# target (default 8), and QAV_FUZZ_JOBS the fuzzing processes per target (default 1), which
# share what they find.
# A longer run that also keeps what it learns in build-fuzz/run/corpus/:
#   QAV_FUZZ_SECONDS=600 scripts/checks/60-fuzz.sh
# The deep run of the sessions, half an hour on two cores:
#   QAV_FUZZ_SECONDS=1800 QAV_FUZZ_JOBS=2 scripts/checks/60-fuzz.sh session
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/../.."
scripts/build.sh fuzz

seconds="${QAV_FUZZ_SECONDS:-8}"
jobs="${QAV_FUZZ_JOBS:-1}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do
    name="${source#fuzz/}"
    targets+=("${name%_fuzz.cpp}")
  done
fi
run="$PWD/build-fuzz/run"
mkdir -p "$run/artifacts"
for target in "${targets[@]}"; do
  fuzzer="$PWD/build-fuzz/fuzz_$target"
  seeds="$PWD/fuzz/corpus/$target"
  if [ ! -x "$fuzzer" ]; then
    echo "no fuzz target '$target': the targets are fuzz/<target>_fuzz.cpp" >&2
    exit 2
  fi
  [ "$seconds" -lt 60 ] || echo "fuzz_$target: ${seconds} s on ${jobs} process(es), logs in $run/" >&2
  # New inputs go to the first folder, never into the seeds. With several processes,
  # libFuzzer writes each one's log as fuzz-<n>.log in the working folder.
  mkdir -p "$run/corpus/$target" "$run/$target-jobs"
  rm -f "$run/$target-jobs"/fuzz-*.log
  parallel=()
  [ "$jobs" -le 1 ] || parallel=(-jobs="$jobs" -workers="$jobs")
  if ! (cd "$run/$target-jobs" && "$fuzzer" "${parallel[@]}" -max_total_time="$seconds" -timeout=30 \
      -print_final_stats=1 -artifact_prefix="$run/artifacts/$target-" "$run/corpus/$target" \
      "$seeds" > "$run/$target.log" 2>&1); then
    tail -n 60 "$run/$target.log" "$run/$target-jobs"/fuzz-*.log
    echo "fuzz_$target failed: the input is in $run/artifacts/; rerun it with build-fuzz/fuzz_$target <file>"
    exit 1
  fi
  # The parent of several processes repeats each one's log in its own once it ends.
  logs=("$run/$target.log")
  [ "$jobs" -le 1 ] || logs=("$run/$target-jobs"/fuzz-*.log)
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "${logs[@]}" | awk '{ total += $1 } END { print total + 0 }')
  echo "fuzz_$target: ${executions} executions in ${seconds} s"
done
