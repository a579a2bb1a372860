#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer:
# any out-of-bounds access, use after free, leak or undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh sanitize
ctest --test-dir build-sanitize --output-on-failure -j "${QAV_JOBS:-$(nproc)}"
