#!/usr/bin/env bash
# The plugin under ThreadSanitizer: frames on one thread, hotkeys and console closes on
# another, as the real host delivers them. Any access the plugin does not serialize fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh threads
TSAN_OPTIONS="halt_on_error=1 exitcode=66" build-threads/qav_thread_tests
