#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Every row of the performance targets in one run, each measured side by side with its anchor by
# the benchmark that owns it: the hand-off chain, the front-end's start-up and the drive's
# lookups, the bytes sent to the terminal, End over long lists against dialog, list.com against
# less, and the warp grid with nine slotted PWADs of 100 MB against none (it may add 5 ms).
# Usage: tests/benchmarks/targets.sh [build directory, default build]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
here=tests/benchmarks

echo "== hand-off chain"
bash "$here/handoff_chain.sh" "$build/bin" 100
echo "== start-up and lookups"
bash "$here/drive.sh" "$build/bin" 30
echo "== bytes sent to the terminal"
bytes=$("$build/bin/bench_terminal_bytes" --benchmark_min_time=0.01 2>/dev/null | grep -v '^-\|^Benchmark\|^Run on\|CPU Caches\|L[123] \|Load Average\|^\*\*\*')
echo "$bytes"
# A Down key as the user's terminal receives it, beside the encoder's own count and the target.
pty_bytes() { grep "^MainScreenDownKey$1/colours$2[ /]" <<<"$bytes" | grep -o 'bytes=[0-9.]*' | cut -d= -f2; }
for row in "16 77" "256 105" "24bit -"; do
  read -r mode target <<<"$row"
  echo "Down key, $mode colours: $(pty_bytes OnAPty "$mode") bytes through a pty," \
    "$(pty_bytes "" "$mode") from the encoder (target <= $target)"
done
echo "== End over long lists"
bash "$here/long_list.sh" "$build/bin" 100
echo "== list.com against less"
bash "$here/viewer.sh" "$build/bin" 30
echo "== warp grid opened, nine slotted 100 MB PWADs against none"
"$build/bin/bench_warp_grid" --benchmark_min_time=0.05 2>/dev/null | grep '^BM_'
