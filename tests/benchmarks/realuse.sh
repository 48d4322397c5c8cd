#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Real use, side by side in one run:
#  - starting the game through the stub and command.com, against command.com alone and against
#    starting the same program directly (the stub's overhead; target under 10 ms);
#  - the stub's resident memory while the game runs, beside a shell wrapper (stub_memory.sh);
#  - start-up to the drawn main screen with 10,000 WADs, and the terminal bytes of one Down key
#    (bench_frontend_screen).
# Usage: tests/benchmarks/realuse.sh [bin directory, default build/bin] [runs, default 200]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:-${VANTOR_BIN_DIR:-build/bin}}")
runs=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A game that does nothing, so that only the starting is measured.
game="$work/game"
mkdir -p "$game"
cp "$bin/vantor2" "$game/DOOM.EXE"
cp "$(type -P true)" "$game/DOOM_O.EXE"
"$bin/make_wad" "$game/SAMPLE01.WAD"

source "$here/paired.bash"

cd "$game"
export PATH="$bin:$PATH"
unset COMSPEC
direct=() interpreter=() stub=()
for ((i = 0; i < runs; i++)); do
  direct+=("$(once_us ./DOOM_O.EXE -file SAMPLE01.WAD -warp 1 1)")
  interpreter+=("$(once_us "$bin/command.com" /C Doom_O -file SAMPLE01.WAD -warp 1 1)")
  stub+=("$(once_us ./DOOM.EXE -warp 1 1)")
done
cd - >/dev/null

echo "== starting the game ($runs interleaved rounds; medians, overheads paired by round)"
printf '%-42s %10s %12s\n' "path" "us/start" "overhead us"
printf '%-42s %10s %12s\n' "DOOM_O.EXE directly" "$(median_of direct)" "-"
printf '%-42s %10s %12s\n' "command.com /C Doom_O" "$(median_of interpreter)" "$(paired_difference interpreter direct)"
printf '%-42s %10s %12s\n' "DOOM.EXE (stub) -> command.com -> Doom_O" "$(median_of stub)" "$(paired_difference stub direct)"

echo
echo "== the stub's memory while the game runs"
if [ -x "$bin/record_run" ]; then
  bash "$here/stub_memory.sh" "$bin"
else
  echo "(record_run is not built)"
fi

echo
echo "== start-up to the main screen with 10,000 WADs; one Down key"
if [ -x "$bin/bench_frontend_screen" ]; then
  "$bin/bench_frontend_screen" --benchmark_min_time=0.5
else
  echo "(bench_frontend_screen is not built)"
fi
