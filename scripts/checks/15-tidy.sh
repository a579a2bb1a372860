#!/usr/bin/env bash
# clang-tidy over every source file of the native build (the plugin, the simulator, the
# tools, the tests and the benchmark) with the checks of .clang-tidy: any finding fails the
# run. It reads the build's compile_commands.json, so it runs after the native build; the
# files go through clang-tidy in parallel, one process per core (QAV_JOBS to change that).
# The fuzz targets are only in the fuzz build, and are left to its own check.
# QAV_TIDY_SINCE=REF (scripts/test.sh fast sets main) takes only the sources changed since
# the branch left REF, committed or not, and those that include a header so changed.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh native >/dev/null
jobs="${QAV_JOBS:-$(nproc)}"
output="$(mktemp)"
trap 'rm -f "$output"' EXIT

root="$PWD"
files="$(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' build/compile_commands.json | grep "^$root/" | sort -u)"
if [ -n "${QAV_TIDY_SINCE:-}" ]; then
  if ! since="$(git merge-base HEAD "$QAV_TIDY_SINCE" 2>/dev/null)"; then
    echo "tidy: no $QAV_TIDY_SINCE to compare with: every file"
  else
    changed="$( (git diff --name-only "$since" --; git ls-files --others --exclude-standard) |
      grep -E '\.(cpp|h)$' | sed "s|^|$root/|" | sort -u || true)"
    headers="$(grep '\.h$' <<<"$changed" | xargs -r -n 1 basename | sed 's/\./\\./g' | paste -sd '|' || true)"
    files="$(while IFS= read -r file; do
        if grep -qxF "$file" <<<"$changed" ||
            { [ -n "$headers" ] && grep -qE "^#include \"(.*/)?($headers)\"" "$file"; }; then
          echo "$file"
        fi
      done <<<"$files")"
    if [ -z "$files" ]; then
      echo "tidy: no source changed since $QAV_TIDY_SINCE"
      exit 0
    fi
  fi
fi
count="$(printf '%s\n' "$files" | wc -l)"
start="$SECONDS"
status=0
printf '%s\n' "$files" | xargs -P "$jobs" -n 1 clang-tidy -p build --quiet >"$output" 2>&1 || status=$?
# Without the counts of the warnings clang-tidy hid in system headers, only findings remain.
sed -i -E '/^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$/d' "$output"
if [ "$status" -ne 0 ] || [ -s "$output" ]; then
  cat "$output"
  echo "tidy: $(grep -c 'warning:\|error:' "$output") findings in $count files"
  exit 1
fi
echo "tidy: $count files clean in $((SECONDS - start)) s on $jobs jobs"
