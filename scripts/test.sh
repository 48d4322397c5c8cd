#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests: the optimised build, then the
# AddressSanitizer/UBSan build, then each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
passed=0
for preset in dev asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  log=$(mktemp)
  ctest --preset "$preset" -j "$jobs" | tee "$log"
  passed=$((passed + $(sed -n 's/.* tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log")))
  rm -f "$log"
done

scripts/fuzz.sh
fuzzers=$(ls build-fuzz/bin/fuzz_* | wc -l)

# Every step above stops the script on a failure, so reaching here means all passed.
echo "tests: $((passed + fuzzers)) passed, 0 failed"
