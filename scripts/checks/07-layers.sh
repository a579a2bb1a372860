#!/usr/bin/env bash
# The plugin's rooms are layers: a source includes only headers of its own room or of
# the rooms below it, and only the top room knows the record of everything.
#   plugin > panel > commands > config > storage > log > language > base > include/qav
set -euo pipefail
cd "$(dirname "$0")/../.."
rooms=(base language log storage config commands panel plugin)
rank() {  # $1 room name; prints its rank, or nothing for a header outside the rooms
  local i
  for i in "${!rooms[@]}"; do [ "${rooms[$i]}" = "$1" ] && echo "$i" && return 0; done
  return 0
}
faults=0
for file in $(find src -name '*.cpp' -o -name '*.h' -o -name '*.in' | sort); do
  room="${file#src/}"; room="${room%%/*}"
  own="$(rank "$room")"
  while IFS= read -r included; do
    target="${included%%/*}"
    other="$(rank "$target")"
    [ -n "$other" ] || continue
    if [ "$other" -gt "$own" ]; then
      echo "$file includes $included: $room is below $target"
      faults=$((faults + 1))
    fi
    if [ "$included" = "plugin/plugin.h" ] && [ "$room" != plugin ]; then
      echo "$file includes the record of everything"
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done
if [ "$faults" -gt 0 ]; then
  echo "layers: $faults includes run upwards"
  exit 1
fi
echo "layers: every include of src/ runs down (${rooms[*]} from the bottom up)"
