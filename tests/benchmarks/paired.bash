# SPDX-License-Identifier: GPL-2.0-or-later
# Timing in interleaved rounds: each command runs once a round, in turn, so that a slow spell of
# the machine falls on all of them alike, and two commands are compared round by round (the
# median of the paired ratios or differences), never as the means of separate blocks of runs.
# Sourced by the benchmark scripts.

# Microseconds of one run of a command, its output dropped: once_us COMMAND...
once_us() {
  local start end
  start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  end=$EPOCHREALTIME
  echo $((${end/./} - ${start/./}))
}

# The median of the numbers on standard input, one a line.
median_of_lines() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The median, and the least, of the named array's values.
median_of() {
  local -n values=$1
  printf '%s\n' "${values[@]}" | median_of_lines
}
min_of() {
  local -n values=$1
  printf '%s\n' "${values[@]}" | sort -g | head -1
}

# The median over the rounds of A[i] OP B[i] (OP "/" or "-") of two named arrays of times.
paired() {
  local -n a=$1 b=$3
  local op=$2 i
  for ((i = 0; i < ${#a[@]}; i++)); do
    awk -v x="${a[i]}" -v y="${b[i]}" -v op="$op" 'BEGIN { print (op == "/" ? x / y : x - y) }'
  done | median_of_lines
}
paired_ratio() { printf '%.2f' "$(paired "$1" / "$2")"; }
paired_difference() { printf '%.0f' "$(paired "$1" - "$2")"; }
