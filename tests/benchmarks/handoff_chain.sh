#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The hand-off chain's overhead: `command.com /C DOOM` -> the stub -> `command.com /C Doom_O`
# -> DOOM_O.EXE, over starting DOOM_O.EXE directly, in a game directory with no other entries,
# with 1,000 and with 10,000 WADs (names that are their own DOS names). The runs of every build
# and size take turns, so that all of them meet the same machine; each run is timed on its own
# and the median of the round-by-round differences and ratios (and the least) is reported. One
# line per build directory, then the first build's chain against the machine's floor (three
# dynamic starts, `env env env`) split into the processes (three bare execs of a program with no
# C library), their loading and C library start, and our own work.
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
# A program that only execs its arguments: three of it cost the processes and nothing else.
cat >"$work/exec_next.asm" <<'EOF'
global _start
section .text
_start:
  mov rax, [rsp]                ; argc
  lea rsi, [rsp + 16]           ; argv + 1
  mov rdi, [rsi]
  lea rdx, [rsp + 16 + rax * 8] ; the environment, past argv's terminating null
  mov eax, 59                   ; execve
  syscall
  mov edi, 127
  mov eax, 60                   ; exit
  syscall
EOF
nasm -f elf64 -o "$work/exec_next.o" "$work/exec_next.asm"
ld -static -o "$work/exec_next" "$work/exec_next.o"
bare=$work/exec_next
sleep 2.1 # lets the directories settle, so that the drive may keep what it read of them

declare -A samples
record() { samples[$1]+="$2 "; }
for ((run = 0; run < runs; run++)); do
  for wads in "${sizes[@]}"; do
    cd "$work/0-$wads"
    direct=$(once_us ./DOOM_O.EXE -file sample01.wad)
    record "direct-$wads" "$direct"
    # The machine's floor for any chain of three programs: three bare execs before the game.
    if [ "$wads" = 0 ]; then
      floor=$(once_us env env env ./DOOM_O.EXE -file sample01.wad)
      record "floor" "$floor"
      record "bare" "$(once_us "$bare" "$bare" "$bare" ./DOOM_O.EXE -file sample01.wad)"
    fi
    for b in "${!bins[@]}"; do
      cd "$work/$b-$wads"
      chain=$(once_us "${bins[$b]}/command.com" /C DOOM)
      record "$b-$wads" "$chain"
      # The first build's chain over the floor of the same round, in thousandths.
      [ "$b$wads" != 00 ] || ((floor <= direct)) ||
        record "paired" $(((chain - direct) * 1000 / (floor - direct)))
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
read -r -a direct_runs <<<"${samples[direct-0]}"
read -r -a floor_runs <<<"${samples[floor]}"
read -r -a bare_runs <<<"${samples[bare]}"
read -r -a chain_runs <<<"${samples[0-0]}"
read -r -a paired_runs <<<"${samples[paired]}"
floor=$(paired_difference floor_runs direct_runs)
processes=$(paired_difference bare_runs direct_runs)
chain=$(paired_difference chain_runs direct_runs)
echo "this machine's floor, three bare execs (env env env) over DOOM_O.EXE directly: $(ms $floor) ms"
echo "chain over the floor, empty directory, median of paired rounds: $(awk -v r="$(median_of paired_runs)" 'BEGIN { printf "%.2f", r / 1000 }')x;" \
  "split: processes $(ms $processes) ms, loading and C library start $(ms $((floor - processes))) ms" \
  "(for three dynamic programs), our own work $(ms $((chain - floor))) ms"
