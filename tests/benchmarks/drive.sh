#!/usr/bin/env bash
# Drive benchmarks: find first/next with sizes over 10,000 entries against `ls -lU` of the same
# directory, and the cost of `command.com /C` starting a trivial host program against starting
# it directly. Usage: tests/benchmarks/drive.sh BIN_DIR [RUNS]
set -euo pipefail
bin=${1:?bin directory of a build}
runs=${2:-50}
dir=$(mktemp -d "${TMPDIR:-/tmp}/vantor-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/list"
for i in $(seq 1 10000); do printf '%s' "$i" >"$dir/list/entry number $i.wad"; done
sleep 2.1  # lets the directory settle, so that the drive keeps its snapshot

now() { date +%s%N; }
# Mean milliseconds of RUNS runs of a command, its output discarded.
mean_ms() {
  local start end i
  start=$(now)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1; done
  end=$(now)
  echo "scale=3; ($end - $start) / $runs / 1000000" | bc
}

ls -lU "$dir/list" >/dev/null  # warm the host's own caches for both
ls_ms=$(mean_ms ls -lU "$dir/list")
find_ms=$(mean_ms "$bin/find_listing" "$dir/list" 1)
echo "ls -lU, 10000 entries:                  $ls_ms ms a run"
echo "find first/next, fresh process each run: $find_ms ms a run (snapshot read each run)"
echo "ratio find/ls:                           $(echo "scale=2; $find_ms / $ls_ms" | bc)"
echo "in one process (first pass reads, later passes use the snapshot):"
echo "  $("$bin/find_listing" "$dir/list" 20)"

cd "$dir"
direct_ms=$(mean_ms /bin/true)
comspec_ms=$(mean_ms "$bin/command.com" /C /bin/true)
search_ms=$(mean_ms "$bin/command.com" /C true)
echo "/bin/true directly:                      $direct_ms ms"
echo "command.com /C /bin/true:                $comspec_ms ms (overhead $(echo "$comspec_ms - $direct_ms" | bc) ms)"
echo "command.com /C true (searched on PATH):  $search_ms ms (overhead $(echo "$search_ms - $direct_ms" | bc) ms)"
echo "ratio command.com /C /bin/true:          $(echo "scale=2; $comspec_ms / $direct_ms" | bc)"
