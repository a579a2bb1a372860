#!/usr/bin/env bash
# clang-format (.clang-format) on every C++ file of the tree: any difference fails the run, and
# the diff shows what the format wants, so the lines a branch changed are checked as well as
# the rest. Hand-aligned tables stand between "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/../.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
changed=()
for file in "${files[@]}"; do
  if ! clang-format "$file" | cmp -s - "$file"; then
    changed+=("$file")
    clang-format "$file" | diff -u --label "$file" --label "$file (clang-format)" "$file" - || true
  fi
done
if [ ${#changed[@]} -gt 0 ]; then
  echo "format: ${#changed[@]} files are not laid out as .clang-format says (diffs above);"
  echo "format: 'clang-format -i ${changed[*]}' lays them out"
  exit 1
fi
echo "format: the ${#files[@]} C++ files are laid out as .clang-format says"
