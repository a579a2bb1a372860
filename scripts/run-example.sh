#!/usr/bin/env bash
# Sets up, builds, and runs the host simulator on the bundled example game folder
# with the bundled demo script. Works on a copy, so the repository stays clean.
# Extra arguments go to the simulator: a script (or '-' to type commands yourself) and
# options such as --gui. Paths count from the folder this is run from.
set -euo pipefail

# The simulator runs from the repository, so paths the user gives are made absolute first:
# the script, and the values of --plugin, --game and --screenshot.
args=()
follows=""  # what the next argument is: the value of an option that takes a path, or another value
for argument in "$@"; do
  if [ "$follows" = path ] || { [ -z "$follows" ] && [[ "$argument" != -* ]]; }; then
    [[ "$argument" = /* ]] || argument="$PWD/$argument"
  fi
  case "$follows:$argument" in
    :--plugin|:--game|:--screenshot) follows=path ;;
    :--frames) follows=value ;;
    *) follows="" ;;
  esac
  args+=("$argument")
done

cd "$(dirname "$0")/.."
scripts/setup.sh
# Progress goes to standard error, so standard output holds the simulator's transcript alone.
echo "run-example: building the plugin and qav-sim in build/ (about half a minute on two cores the first time, then only what changed)" >&2
scripts/build.sh native qav-sim >&2
game="build/example-game"
rm -rf "$game"
cp -r examples/game "$game"
if [ ${#args[@]} -gt 0 ]; then
  exec build/qav-sim --game "$game" "${args[@]}"
fi
exec build/qav-sim --game "$game" examples/demo.qav
