#!/usr/bin/env bash
# Each folder of src/ is a layer: a source includes only headers of its own layer or of
# the layers below it, and only the top layer knows the context (plugin/plugin.h).
#   plugin > sections > commands > config > storage > log > language > base > include/qav
# The tools (qav-config) see the panel and the plugin only through plugin/panel_preview.h,
# and the input line's keywords only through their list, plugin/keyword_list.h.
set -euo pipefail
cd "$(dirname "$0")/../.."
layers=(base language log storage config commands sections plugin)
faults=0
# The build holds the same order: CMakeLists.txt makes each layer a library (qav_layer) that
# links the one below it and sees no folder above, so an upward include also fails to
# build. Each layer's sources are its own folder's.
built=()
while read -r layer below; do
  built+=("$layer")
  expected=qav_host_api
  [ "${#built[@]}" -gt 1 ] && expected="qav_${built[${#built[@]}-2]}"
  if [ "$below" != "$expected" ]; then
    echo "CMakeLists.txt: the $layer layer links $below, not the layer below it ($expected)"
    faults=$((faults + 1))
  fi
done < <(sed -n 's/^qav_layer(\([a-z]*\) \([a-z_]*\)$/\1 \2/p' CMakeLists.txt)
if [ "${built[*]}" != "${layers[*]}" ]; then
  echo "CMakeLists.txt builds the layers ${built[*]}, not ${layers[*]}"
  faults=$((faults + 1))
fi
while read -r layer source; do
  case "$source" in
    src/"$layer"/*) ;;
    *) echo "CMakeLists.txt: $source is built into the $layer layer's library"; faults=$((faults + 1)) ;;
  esac
done < <(awk '/^qav_layer\(/ { layer = substr($1, 11); next } layer != "" && /^\)/ { layer = ""; next }
              layer != "" { print layer, $1 }' CMakeLists.txt)
rank() {  # $1 layer name; prints its rank, or nothing for a header outside the layers
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && echo "$i" && return 0; done
  return 0
}
for file in $(find src -name '*.cpp' -o -name '*.h' -o -name '*.in' | sort); do
  layer="${file#src/}"; layer="${layer%%/*}"
  own="$(rank "$layer")"
  while IFS= read -r included; do
    target="${included%%/*}"
    other="$(rank "$target")"
    [ -n "$other" ] || continue
    if [ "$other" -gt "$own" ]; then
      echo "$file includes $included: $layer is below $target"
      faults=$((faults + 1))
    fi
    if [ "$included" = "plugin/plugin.h" ] && [ "$layer" != plugin ]; then
      echo "$file includes the context"
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done
# The tools see the plugin above its configuration layers only through the panel preview and
# the keywords' list.
for file in $(find tools -name '*.cpp' -o -name '*.h' | sort); do
  while IFS= read -r included; do
    case "$included" in
      plugin/panel_preview.h|plugin/keyword_list.h) ;;
      sections/*|plugin/*)
        echo "$file includes $included: the tools reach the sections and the plugin only through plugin/panel_preview.h and plugin/keyword_list.h"
        faults=$((faults + 1)) ;;
    esac
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done
if [ "$faults" -gt 0 ]; then
  echo "layers: $faults faults: includes that run upwards or libraries out of the layers' order"
  exit 1
fi
echo "layers: every include of src/ runs down (${layers[*]} from the bottom up), and the build's layer libraries link in that order; the tools see the plugin's panel only through plugin/panel_preview.h and its keywords through plugin/keyword_list.h"
