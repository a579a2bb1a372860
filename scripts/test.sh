#!/usr/bin/env bash
# The test command: sets up, builds everything (native and Windows) and runs every check of
# scripts/checks/; any failure fails the run.
#   scripts/test.sh        every check
#   scripts/test.sh fast   the fast gate alone, what a change needs first: the format, the
#                          layers, the guides, the native tests, and clang-tidy on the files
#                          changed since main
# The fast gate's checks run one after another with their output on the terminal. In a whole
# run the other checks (Wine and the archives, the sanitizers, the threads, the fuzzing, ...)
# start at once beside them, as far as the cores allow (QAV_CHECK_SLOTS of them at a time, by
# default half the cores): they write only into folders of their own (each Wine check has its
# own prefix, scripts/lib/wine.sh), and scripts/build.sh builds a folder for one of them at a
# time. Each writes to build-checks/NAME.log, which is shown when that check fails. A line
# says when each starts and ends; the summary gives each check's time.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-all}"
case "$mode" in
  all|fast) ;;
  *) echo "usage: scripts/test.sh [fast]" >&2; exit 2 ;;
esac
scripts/setup.sh

fast_checks=(05-guides 07-layers 08-format 10-native 15-guide-examples 15-tidy)
slow_checks=()
if [ "$mode" = all ]; then
  for check in scripts/checks/*.sh; do
    name="$(basename "$check" .sh)"
    [[ " ${fast_checks[*]} " == *" $name "* ]] || slow_checks+=("$name")
  done
else
  export QAV_TIDY_SINCE=main
fi
cores="$(nproc)"
slots="${QAV_CHECK_SLOTS:-$((cores / 2 > 1 ? cores / 2 : 1))}"
logs=build-checks
mkdir -p "$logs"

declare -A seconds=() result=()
order=()
run_start=$SECONDS

# The slow checks, in the background: each gets a share of the cores for its builds.
declare -A running=()
queue=("${slow_checks[@]}")
background_jobs="${QAV_JOBS:-$(((cores + slots - 1) / slots))}"
start_next() {  # starts queued checks while a slot is free
  while [ ${#queue[@]} -gt 0 ] && [ ${#running[@]} -lt "$slots" ]; do
    local name="${queue[0]}"
    queue=("${queue[@]:1}")
    order+=("$name")
    rm -f "$logs/$name.status"
    (  # its exit status and time, once it ends
      status=0 start="$(date +%s)"
      QAV_JOBS="$background_jobs" bash "scripts/checks/$name.sh" > "$logs/$name.log" 2>&1 || status=$?
      echo "$status $(($(date +%s) - start))" > "$logs/$name.status"
    ) &
    running[$!]="$name"
    echo "=== $name started beside the others (log: $logs/$name.log)"
  done
}
finished() {  # $1 pid of an ended check: reports it and frees its slot
  local name="${running[$1]}" status
  wait "$1" 2>/dev/null || true
  unset "running[$1]"
  read -r status "seconds[$name]" < "$logs/$name.status"
  if [ "$status" = 0 ]; then
    result[$name]=passed
    echo "=== $name passed in ${seconds[$name]} s ($(tail -n 1 "$logs/$name.log"))"
  else
    result[$name]=FAILED
    echo "=== $name FAILED in ${seconds[$name]} s; the last 100 lines of $logs/$name.log:"
    tail -n 100 "$logs/$name.log" | sed 's/^/  | /'
  fi
}
reap() {  # reports the background checks that have ended, without waiting for the others
  local pid
  for pid in "${!running[@]}"; do
    [ ! -f "$logs/${running[$pid]}.status" ] || finished "$pid"
  done
  start_next
}
start_next

for name in "${fast_checks[@]}"; do
  order+=("$name")
  echo "=== $name"
  start=$SECONDS
  status=0
  bash "scripts/checks/$name.sh" || status=$?
  seconds[$name]=$((SECONDS - start))
  if [ "$status" = 0 ]; then result[$name]=passed; else result[$name]=FAILED; echo "=== $name FAILED"; fi
  reap
done
while [ ${#running[@]} -gt 0 ]; do
  wait -n -p pid "${!running[@]}" || true
  finished "$pid"
  start_next
done

echo
echo "check times (whole run $((SECONDS - run_start)) s on $cores cores):"
passed=0
failed=()
for name in $(printf '%s\n' "${order[@]}" | sort); do
  printf '  %-20s %5d s  %s\n' "$name" "${seconds[$name]}" "${result[$name]}"
  if [ "${result[$name]}" = passed ]; then passed=$((passed + 1)); else failed+=("$name"); fi
done
[ ${#failed[@]} -eq 0 ] || echo "failed checks: ${failed[*]}"
echo "checks: ${passed} passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
