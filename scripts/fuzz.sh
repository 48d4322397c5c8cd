#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the libFuzzer targets (preset fuzz, clang) and runs each one for a bounded time, all at
# once; fails when any of them finds a crash, a leak, undefined behaviour or a hang.
#
#   scripts/fuzz.sh [SECONDS]            (default 20 seconds a target; FUZZ_BUILD_DIR overrides
#                                         the build folder, build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build=${FUZZ_BUILD_DIR:-build-fuzz}

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzzers

shopt -s nullglob
targets=("$build"/bin/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets built" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
crashes="$build/crashes"
mkdir -p "$crashes"

declare -A pids
for target in "${targets[@]}"; do
  name=$(basename "$target")
  mkdir -p "$work/$name/corpus" "$work/$name/tmp"
  dictionary="tests/fuzz/${name#fuzz_}.dict"
  options=()
  [ -f "$dictionary" ] && options+=("-dict=$dictionary")
  # Each target gets its own temporary directory for the files it makes.
  TMPDIR="$work/$name/tmp" "$target" "$work/$name/corpus" -max_total_time="$seconds" \
    -timeout=10 -artifact_prefix="$crashes/$name-" "${options[@]}" >"$work/$name/log" 2>&1 &
  pids[$name]=$!
done

failed=0
for name in "${!pids[@]}"; do
  if wait "${pids[$name]}"; then
    echo "fuzz: $name: $(grep -o 'Done [0-9]* runs' "$work/$name/log" || echo finished)"
  else
    echo "fuzz: $name FAILED; its input is in $crashes/" >&2
    tail -n 30 "$work/$name/log" >&2
    failed=1
  fi
done
exit $failed
