#!/usr/bin/env bash
# The file-fault tests that need permission bits to hold (an unreadable value file, a
# folder that cannot be written). Root reads and writes every file whatever its bits, so
# when the test command runs as root (as CI does) they run here as the user nobody.
# Every one of them must run: a skip fails this check.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh native qav_tests >/dev/null
run=()
if [ "$(id -u)" -eq 0 ]; then
  run=(setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all --)
fi
if ! output="$("${run[@]}" build/qav_tests --gtest_filter='*NoPermission*' 2>&1)"; then
  echo "$output"
  exit 1
fi
echo "$output" | grep -E '^\[  (PASSED|SKIPPED) ' || true
if grep -q '^\[  SKIPPED \]' <<<"$output" || ! grep -q '^\[  PASSED  \] [1-9]' <<<"$output"; then
  echo "the no-permission tests did not all run unprivileged"
  exit 1
fi
