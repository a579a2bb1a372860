#!/usr/bin/env bash
# The native build and the whole test suite against it.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh native
ctest --test-dir build --output-on-failure -j "${QAV_JOBS:-$(nproc)}"
