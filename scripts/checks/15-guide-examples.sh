#!/usr/bin/env bash
# The guides' examples are runs, not prose. A fenced block in README.md or a guide that
# follows the line "<!-- output of docs/examples/NAME.sh -->" quotes what that script prints.
# Each script runs here in a fresh copy of the example game folder, with the built qav-sim
# (and its plugin) and qav-config at hand under their own names; its standard output and
# standard error must equal the block, line for line. A change in behaviour fails here until
# the guide follows it. QAV_UPDATE_EXAMPLES=1 writes the new output into the guides instead.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
guides=(README.md docs/user-guide.md docs/authoring-guide.md)
scripts/build.sh native QAV qav-sim qav-config >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
qav-sim() { "$root/build/qav-sim" --plugin "$root/build/QAV.so" "$@"; }
qav-config() { "$root/build/qav-config" "$@"; }
export -f qav-sim qav-config
examples="$root/docs/examples"
export root examples

# Each marker as "FILE LINE SCRIPT".
markers="$(awk '/^<!-- output of docs\/examples\/[a-z0-9-]+\.sh -->$/ {
  name = $0; sub(/^<!-- output of /, "", name); sub(/ -->$/, "", name); print FILENAME, FNR, name }' "${guides[@]}")"

failed=0
ran=0
declare -A used
while read -r guide line script; do
  [ -n "$guide" ] || continue
  used["$script"]=1
  ran=$((ran + 1))
  if [ "$(sed -n "$((line + 1))p" "$guide")" != '```' ]; then
    echo "$guide:$line: the marker for $script is not followed by a plain \`\`\` block"
    failed=1; continue
  fi
  quoted="$work/quoted"
  awk -v from="$((line + 2))" 'FNR >= from { if ($0 == "```") exit; print }' "$guide" > "$quoted"
  game="$work/game"
  rm -rf "$game"
  cp -r examples/game "$game"
  (cd "$game" && bash "$root/$script") > "$work/printed" 2>&1 || true
  if ! diff -u --label "$guide:$((line + 2)) (quoted)" --label "$script (printed)" "$quoted" "$work/printed"; then
    if [ "${QAV_UPDATE_EXAMPLES:-0}" = 1 ]; then
      end="$((line + 1 + $(wc -l < "$quoted")))"
      { head -n "$((line + 1))" "$guide"; cat "$work/printed"; tail -n "+$((end + 1))" "$guide"; } > "$work/guide"
      cp "$work/guide" "$guide"
      echo "$guide:$line: updated from $script"
    else
      failed=1
    fi
  fi
done < <(tac <<< "$markers")  # from the end, so that an update moves no marker still to come

for script in docs/examples/*.sh; do
  [ -n "${used[$script]:-}" ] || { echo "$script: no guide quotes its output"; failed=1; }
done
[ "$failed" = 0 ] || { echo "guide examples: the output above differs from what the guides quote"; exit 1; }
echo "guide examples: $ran quoted outputs of $(ls docs/examples/*.sh | wc -l) scripts are what the scripts print"
