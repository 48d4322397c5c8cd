#!/usr/bin/env bash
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

# Mean wall time of one start, in microseconds.
mean_start_us() {
  local start end i
  start=$EPOCHREALTIME
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done
  end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./}) / runs))
}

cd "$game"
export PATH="$bin:$PATH"
unset COMSPEC
direct=$(mean_start_us ./DOOM_O.EXE -file SAMPLE01.WAD -warp 1 1)
interpreter=$(mean_start_us "$bin/command.com" /C Doom_O -file SAMPLE01.WAD -warp 1 1)
stub=$(mean_start_us ./DOOM.EXE -warp 1 1)
cd - >/dev/null

echo "== starting the game ($runs starts each, mean)"
printf '%-42s %10s %12s\n' "path" "us/start" "overhead us"
printf '%-42s %10s %12s\n' "DOOM_O.EXE directly" "$direct" "-"
printf '%-42s %10s %12s\n' "command.com /C Doom_O" "$interpreter" "$((interpreter - direct))"
printf '%-42s %10s %12s\n' "DOOM.EXE (stub) -> command.com -> Doom_O" "$stub" "$((stub - direct))"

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
