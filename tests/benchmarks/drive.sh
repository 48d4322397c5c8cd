#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Drive benchmarks: find first/next with sizes over 10,000 entries against `ls -lU` of the same
# directory; the cost of `command.com /C` starting a trivial host program against starting it
# directly; and, each pair alternated run by run (min / median of RUNS, ratios and differences
# paired round by round), the front-end's start-up
# to its drawn main screen against `ls -lU` with 10,000 WADs, the same start-up in a directory
# changed within the last 2 s (with the directory reads it makes, where strace is installed), the
# start-up under a parent of 10,000 other entries against an empty one, for a game directory
# named `game` and for two whose names need aliases (the difference taken round by round), and
# `command.com /C Doom_O`
# in a game directory of 10,000 WADs against an empty one, with and without an alias to resolve.
# Usage: tests/benchmarks/drive.sh BIN_DIR [RUNS]
set -euo pipefail
bin=$(realpath "${1:?bin directory of a build}")
runs=${2:-50}
dir=$(mktemp -d "${TMPDIR:-/tmp}/vantor-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/list"
for i in $(seq 1 10000); do printf '%s' "$i" >"$dir/list/entry number $i.wad"; done
sleep 2.1  # lets the directory settle, so that the drive keeps its snapshot

source "$(dirname "$0")/paired.bash"
# Milliseconds of a named array of microseconds' median.
median_ms() { awk -v us="$(median_of "$1")" 'BEGIN { printf "%.3f", us / 1000 }'; }

ls -lU "$dir/list" >/dev/null  # warm the host's own caches for both
ls_us=() find_us=()
for ((i = 0; i < runs; i++)); do
  ls_us+=("$(once_us ls -lU "$dir/list")")
  find_us+=("$(once_us "$bin/find_listing" "$dir/list" 1)")
done
echo "ls -lU, 10000 entries:                  $(median_ms ls_us) ms a run (median of $runs rounds)"
echo "find first/next, fresh process each run: $(median_ms find_us) ms a run (snapshot read each run)"
echo "ratio find/ls:                           $(paired_ratio find_us ls_us)"
echo "in one process (first pass reads, later passes use the snapshot):"
echo "  $("$bin/find_listing" "$dir/list" 20)"

cd "$dir"
direct_us=() comspec_us=() search_us=()
for ((i = 0; i < runs; i++)); do
  direct_us+=("$(once_us /bin/true)")
  comspec_us+=("$(once_us "$bin/command.com" /C /bin/true)")
  search_us+=("$(once_us "$bin/command.com" /C true)")
done
ms_over() { awk -v us="$(paired_difference "$1" "$2")" 'BEGIN { printf "%.3f", us / 1000 }'; }
echo "/bin/true directly:                      $(median_ms direct_us) ms"
echo "command.com /C /bin/true:                $(median_ms comspec_us) ms (overhead $(ms_over comspec_us direct_us) ms)"
echo "command.com /C true (searched on PATH):  $(median_ms search_us) ms (overhead $(ms_over search_us direct_us) ms)"
echo "ratio command.com /C /bin/true:          $(paired_ratio comspec_us direct_us)"

# ---- Side by side, alternated run by run.
tts="$bin/time_to_screen"
# The timing pty answers no identity query: the colours are settled so that none is waited for.
export VANTOR_COLORS=16
screen_text="Setup With"  # the last text the main screen draws

# One run's microseconds, in a directory: time_to_screen TEXT PROGRAM... there.
run_in() { (cd "$1" && shift && "$tts" "$@"); }
# "min median" of a list, in milliseconds.
stats() { awk -v a="$(min_of "$1")" -v b="$(median_of "$1")" 'BEGIN { printf "%.2f %.2f", a / 1000, b / 1000 }'; }
row() { printf '%-58s %8s %8s ms\n' "$1" $(stats "$2"); }

start_in() { run_in "$1" "$screen_text" "$bin/vantor"; }
# A game directory: the stub, WADS empty WAD files of valid lower-case names, and the VANTOR.CFG
# that a first start writes; then left to settle.
make_game() {
  local game=$1 wads=$2 i name
  mkdir -p "$game"
  cp "$bin/vantor2" "$game/DOOM.EXE"
  cp "$(type -P true)" "$game/DOOM_O.EXE"
  for ((i = 0; i < wads; i++)); do
    printf -v name 'p%07d.wad' "$i"
    : >"$game/$name"
  done
  start_in "$game" >/dev/null
}

make_game "$dir/game" 10000
: >"$dir/game/eviternity.wad"  # named by its alias, EVIT~ELQ.WAD
# An IWAD of numbered maps, so that start-up tells the game's kind from its lump directory too.
printf 'IWAD\x01\0\0\0\x0c\0\0\0\0\0\0\0\0\0\0\0MAP01\0\0\0' >"$dir/game/DOOM2.WAD"
make_game "$dir/fresh" 10000  # the same, changed before each of its starts
make_game "$dir/empty" 0
mkdir -p "$dir/plain" "$dir/crowd"
game_names=(game game-directory "Ultimate Doom")
for name in "${game_names[@]}"; do
  make_game "$dir/plain/$name" 5
  make_game "$dir/crowd/$name" 5
done
for i in $(seq 1 10000); do : >"$dir/crowd/other entry $i"; done
sleep 2.1

ls_runs=() settled=() changed=() com_empty=() com_full=() com_alias=()
plain=() crowd=()
for n in "${!game_names[@]}"; do declare -a "crowd_over_$n=()"; done # crowd - empty, by round
for ((i = 0; i < runs; i++)); do
  ls_runs+=("$("$tts" "" ls -lU "$dir/game")")
  settled+=("$(start_in "$dir/game")")
  for n in "${!game_names[@]}"; do
    p=$(start_in "$dir/plain/${game_names[$n]}")
    c=$(start_in "$dir/crowd/${game_names[$n]}")
    ((n != 0)) || plain+=("$p") crowd+=("$c")
    unset -n over
    declare -n over="crowd_over_$n"
    over+=($((c - p)))
  done
  com_empty+=("$(run_in "$dir/empty" "" "$bin/command.com" /C Doom_O)")
  com_full+=("$(run_in "$dir/game" "" "$bin/command.com" /C Doom_O)")
  com_alias+=("$(run_in "$dir/game" "" "$bin/command.com" /C Doom_O -file EVIT~ELQ.WAD)")
  if ((i % 2 == 0)); then : >"$dir/fresh/CHANGED.TXT"; else rm -f "$dir/fresh/CHANGED.TXT"; fi
  changed+=("$(start_in "$dir/fresh")")
done

echo
echo "== side by side, $runs runs each (min, median)"
row "ls -lU, 10000 WADs" ls_runs
row "start-up to the main screen, 10000 WADs, settled" settled
row "the same, directory changed within the last 2 s" changed
row "start-up, game directory under an empty parent" plain
row "start-up, game directory under 10000 other entries" crowd
row "command.com /C Doom_O, empty game directory" com_empty
row "command.com /C Doom_O, 10000 WADs" com_full
row "command.com /C Doom_O -file EVIT~ELQ.WAD, 10000 WADs" com_alias
echo "ratio start-up settled / ls -lU:                 $(paired_ratio settled ls_runs)"
echo "ratio start-up changed / settled:                $(paired_ratio changed settled)"
for n in "${!game_names[@]}"; do
  printf '%-49s %+.2f ms\n' "start-up under 10000 other entries - empty, '${game_names[$n]}':" \
    "$(stats "crowd_over_$n" | cut -d' ' -f2)"
done
echo "ratio command.com /C Doom_O, 10000 WADs / empty: $(paired_ratio com_full com_empty)"
echo "one listing for an alias, 10000 WADs:             $(awk -v d="$(paired_difference com_alias com_full)" 'BEGIN { printf "%+.2f ms", d / 1000 }')"

if type -P strace >/dev/null; then
  reads() {
    run_in "$dir/$1" "$screen_text" strace -f -qq -e trace=getdents64 -o "$dir/trace" \
      "$bin/vantor" >/dev/null
    grep -c getdents64 "$dir/trace"
  }
  settled_reads=$(reads game)
  : >"$dir/fresh/CHANGED.TXT"
  changed_reads=$(reads fresh)
  echo "getdents64 calls of a start-up, settled / changed within 2 s: $settled_reads / $changed_reads"
else
  echo "(strace is not installed: the directory reads of a start-up are not counted)"
fi
