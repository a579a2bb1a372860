#!/usr/bin/env bash
# Sets up, builds, and runs the host simulator on the bundled example game folder
# with the bundled demo script. Works on a copy, so the repository stays clean.
# Extra arguments go to the simulator; pass '-' to type commands yourself.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh native >/dev/null
game="build/example-game"
rm -rf "$game"
cp -r examples/game "$game"
if [ $# -gt 0 ]; then
  exec build/qav-sim --game "$game" "$@"
fi
exec build/qav-sim --game "$game" examples/demo.qav
