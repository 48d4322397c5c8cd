#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, checks the formatting, builds everything and runs all tests: the
# optimised build, then the AddressSanitizer/UBSan build, then each fuzz target for a bounded
# time. Each stage says how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."

stage_start=$SECONDS
stage_done() {
  echo "stage: $1 took $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}

scripts/install-deps.sh
stage_done "installing"

scripts/check-format.sh
stage_done "formatting check"

jobs=$(nproc)
passed=0
for preset in dev asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  stage_done "$preset build"
  log=$(mktemp)
  ctest --preset "$preset" -j "$jobs" | tee "$log"
  passed=$((passed + $(sed -n 's/.* tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log")))
  rm -f "$log"
  stage_done "$preset tests"
done

scripts/fuzz.sh
fuzzers=$(ls build-fuzz/bin/fuzz_* | wc -l)
stage_done "fuzzing"

# Every step above stops the script on a failure, so reaching here means all passed.
echo "tests: $((passed + fuzzers)) passed, 0 failed"
