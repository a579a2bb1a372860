#!/usr/bin/env bash
# Sets up, builds everything (native and Windows) and runs every test.
# Each check is a script in scripts/checks/, run in name order; any failure fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
failed=()
passed=0
for check in scripts/checks/*.sh; do
  name="$(basename "$check" .sh)"
  echo "=== $name"
  if bash "$check"; then
    passed=$((passed + 1))
  else
    failed+=("$name")
    echo "=== $name FAILED"
  fi
done
echo
echo "checks: ${passed} passed, ${#failed[@]} failed"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed checks: ${failed[*]}"
  exit 1
fi
