#!/usr/bin/env bash
# The hand-off chain's overhead: `command.com /C DOOM` -> the stub -> `command.com /C Doom_O`
# -> DOOM_O.EXE, over starting DOOM_O.EXE directly, in a game directory with no other entries,
# with 1,000 and with 10,000 WADs (names that are their own DOS names). The runs of every build
# and size take turns, so that all of them meet the same machine; each run is timed on its own
# and the median of the round-by-round differences and ratios (and the least) is reported. One
# line per build directory.
# Usage: tests/benchmarks/handoff_chain.sh [bin directory, default build/bin] [runs, default 100]
#        [more bin directories, e.g. an older build, measured side by side]
set -euo pipefail
source "$(cd "$(dirname "$0")" && pwd)/paired.bash"
bins=("$(realpath "${1:-${VANTOR_BIN_DIR:-build/bin}}")")
runs=${2:-100}
for extra in "${@:3}"; do bins+=("$(realpath "$extra")"); done
sizes=(0 1000 10000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
export TMPDIR="$work/tmp" PATH=/usr/bin:/bin
unset COMSPEC # each outer command.com names itself to the stub

# A game that does nothing, so that only the starting is measured; the stub's delivered slot
# names SAMPLE01.WAD.
make_game() {
  local game=$1 bin=$2 wads=$3 i
  mkdir -p "$game"
  cp "$bin/vantor2" "$game/DOOM.EXE"
  cp "$(type -P true)" "$game/DOOM_O.EXE"
  : >"$game/sample01.wad"
  for ((i = 1; i <= wads; i++)); do : >"$game/w$i.wad"; done
}
for b in "${!bins[@]}"; do
  for wads in "${sizes[@]}"; do make_game "$work/$b-$wads" "${bins[$b]}" "$wads"; done
done
sleep 2.1 # lets the directories settle, so that the drive may keep what it read of them

# Microseconds of one run of a command in the current directory, its output discarded.
time_us() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  local end=$EPOCHREALTIME
  echo $((${end/./} - ${start/./}))
}
declare -A samples
record() { samples[$1]+="$2 "; }
for ((run = 0; run < runs; run++)); do
  for wads in "${sizes[@]}"; do
    cd "$work/0-$wads"
    record "direct-$wads" "$(time_us ./DOOM_O.EXE -file sample01.wad)"
    # The machine's floor for any chain of three programs: three bare execs before the game.
    [ "$wads" != 0 ] || record "floor" "$(time_us env env env ./DOOM_O.EXE -file sample01.wad)"
    for b in "${!bins[@]}"; do
      cd "$work/$b-$wads"
      record "$b-$wads" "$(time_us "${bins[$b]}/command.com" /C DOOM)"
    done
  done
done
cd /

# The least of a list of microseconds.
least() { tr ' ' '\n' <<<"$1" | grep . | sort -n | head -1; }
ms() { awk -v us="$1" 'BEGIN { printf "%.2f", us / 1000 }'; }
label() { case $1 in 0) echo "empty directory" ;; *) echo "$1 WADs" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta' ;; esac; }

for b in "${!bins[@]}"; do
  parts=()
  for wads in "${sizes[@]}"; do
    read -r -a direct <<<"${samples[direct-$wads]}"
    read -r -a chain <<<"${samples[$b-$wads]}"
    over=$(paired_difference chain direct)
    over_min=$(($(least "${samples[$b-$wads]}") - $(least "${samples[direct-$wads]}")))
    ratio=$(paired_ratio chain direct)
    parts+=("$(label "$wads") $(ms $over) ms (min $(ms $over_min), ${ratio}x)")
  done
  line=$(printf '%s; ' "${parts[@]}")
  echo "hand-off chain overhead over DOOM_O.EXE directly, median of $runs [${bins[$b]}]: ${line%; }"
done
read -r -a floor_runs <<<"${samples[floor]}"
read -r -a direct_runs <<<"${samples[direct-0]}"
floor=$(paired_difference floor_runs direct_runs)
echo "this machine's floor, three bare execs (env env env) over DOOM_O.EXE directly: $(ms $floor) ms"
