#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests: the optimised build, then the
# AddressSanitizer/UBSan build, then each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
for preset in dev asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh
fi
