# Sourced by the checks: the plugin's version, the game runtime and the start-up version
# line, as a configured build folder wrote them from CMakeLists.txt.
#   read_version build-windows
read_version() {  # $1 build folder
  local header="$1/generated/plugin/version.h"
  [ -f "$header" ] || { echo "no $header: configure $1 first" >&2; return 1; }
  plugin_version="$(sed -n 's/.*PluginVersion = "\(.*\)";/\1/p' "$header")"
  game_runtime="$(sed -n 's/.*GameRuntimeText = "\(.*\)";/\1/p' "$header")"
  version_line="$(sed -n 's/.*VersionLine = "\(.*\)";/\1/p' "$header")"
}
