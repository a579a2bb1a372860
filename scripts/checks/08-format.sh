#!/usr/bin/env bash
# clang-format (.clang-format) on the C++ lines changed since this branch left main: any
# difference fails the run, and the diff shows what the format wants. Whole files are not
# reformatted, so the hand-aligned tables stay as they are unless a change touches them.
# On main itself, or where git knows no main, nothing has changed and nothing is checked.
set -euo pipefail
cd "$(dirname "$0")/../.."
base=""
for ref in origin/main main; do
  if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
    base="$(git merge-base HEAD "$ref")"
    break
  fi
done
if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
  echo "format: no change since main to check"
  exit 0
fi
output="$(git clang-format --diff "$base" -- '*.cpp' '*.h' 2>&1 || true)"
if printf '%s\n' "$output" | grep -q '^diff --git'; then
  printf '%s\n' "$output"
  echo "format: the lines above, changed since $(git rev-parse --short "$base"), are not laid out as .clang-format says;"
  echo "format: 'git clang-format $(git rev-parse --short "$base")' lays them out"
  exit 1
fi
echo "format: the C++ lines changed since $(git rev-parse --short "$base") are laid out as .clang-format says"
