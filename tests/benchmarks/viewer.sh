#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# list.com against less, side by side in one run, each started in the same kind of fresh 80x25
# pty: the time from starting the program to its first screen drawn (the status line or prompt
# written), and its peak resident memory (VmHWM in /proc, read while it waits for a key). Rows:
#  - the first screen of a 10 MB text file;
#  - the first screen of a 100,000-line file;
#  - End on a 2 GB file of short lines, and on a file without any line end (list.com only:
#    the time to the last page and the memory it took, which stays that of a small file).
# Usage: tests/benchmarks/viewer.sh [bin directory, default build/bin] [runs, default 30]
set -euo pipefail
bin=$(realpath "${1:-${VANTOR_BIN_DIR:-build/bin}}")
here=$(cd "$(dirname "$0")" && pwd)
runs=${2:-30}
command -v less >/dev/null || { echo "needs less (apt-get install less)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/vantor-viewer-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# Lines of 0 to 99 characters with a tab now and then, as prose and code mix in a real text.
awk 'BEGIN { srand(12); while (bytes < 10 * 1024 * 1024) {
  n = int(rand() * 100); line = ""
  while (length(line) < n) line = line (rand() < 0.05 ? "\t" : "") "word" int(rand() * 1000) " "
  print line; bytes += length(line) + 1 } }' >ten_mb.txt
awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "line %d of the hundred thousand\n", i }' \
  >lines.txt
if [ "${VIEWER_BENCH_LARGE:-1}" = 1 ]; then
  # 2 GiB of four-byte lines, written through a doubling so that it takes seconds, not minutes.
  printf 'abc\n%.0s' $(seq 1 16384) >short_lines.txt
  while [ "$(stat -c %s short_lines.txt)" -lt $((2 << 30)) ]; do
    cat short_lines.txt short_lines.txt >doubled.txt && mv doubled.txt short_lines.txt
  done
  head -c $((64 << 20)) /dev/zero | tr '\0' 'x' >no_line_end.txt
fi

export VIEWER_BENCH_RUNS=$runs LIST="$bin/list.com"
PYTHONPATH="$here" python3 - <<'PYTHON'
import os, statistics, time
from pty_bench import drain, read_until, start_on_pty

RUNS = int(os.environ["VIEWER_BENCH_RUNS"])
LIST = os.environ["LIST"]
ENV = {"PATH": os.environ["PATH"], "HOME": os.getcwd(), "TERM": "xterm-256color",
       "LESSHISTFILE": "-", "LANG": "C.UTF-8"}


def high_water_kb(pid):
    """The peak resident memory of the program the child runs: VmHWM starts afresh at exec,
    where wait4's figure would also count the forked copy of this script."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise SystemExit(f"no VmHWM for {pid}")


def run(argv, then=b"", timeout=600):
    """Starts argv in a fresh 80x25 pty and waits for its first screen (the status line or the
    prompt); with `then` (End), sends those keys once the program has settled and waits for the
    frame after the one that says the rows are being counted (a frame of the changed cells
    only, so any output at all). Returns the seconds to the
    first screen, or from the keys to the next frame, and the peak resident memory in KB."""
    start = time.perf_counter()
    pid, master = start_on_pty(argv, ENV)
    ready = b"Esc or Q leaves" if argv[0] == LIST else os.path.basename(argv[-1]).encode()
    read_until(master, ready, start + timeout)
    elapsed = time.perf_counter() - start
    if then:
        drain(master, 0.2)
        start = time.perf_counter()
        os.write(master, then)
        # The status row says the rows are being counted, then the last page comes.
        read_until(master, b"counting", start + timeout)
        read_until(master, None, start + timeout)
        elapsed = time.perf_counter() - start
        drain(master, 0.2)
    peak = high_water_kb(pid)
    os.write(master, b"q")
    while True:
        try:
            if not os.read(master, 65536):
                break
        except OSError:
            break
    _, status = os.waitpid(pid, 0)
    os.close(master)
    if status != 0:
        raise SystemExit(f"{argv}: exit status {status}")
    return elapsed, peak


def side_by_side(title, name):
    ours, theirs = [], []
    for _ in range(RUNS):
        ours.append(run([LIST, name]))
        theirs.append(run(["/usr/bin/less", name]))
    ms = lambda runs: statistics.median(r[0] for r in runs) * 1000
    kb = lambda runs: max(r[1] for r in runs)
    print(f"{title}")
    print(f"  list.com  first screen {ms(ours):7.2f} ms (min {min(r[0] for r in ours) * 1000:.2f})"
          f"  peak {kb(ours):6d} KB")
    print(f"  less      first screen {ms(theirs):7.2f} ms (min {min(r[0] for r in theirs) * 1000:.2f})"
          f"  peak {kb(theirs):6d} KB")
    paired = statistics.median(o[0] / t[0] for o, t in zip(ours, theirs))
    print(f"  ratio list.com/less, paired by round: time {paired:.2f}x (target <= 1.5x),"
          f" peak memory {kb(ours) / kb(theirs):.2f}x")


print(f"{RUNS} runs each, interleaved; median time, largest peak")
side_by_side("first screen of a 10 MB text file", "ten_mb.txt")
side_by_side("first screen of a 100,000-line file", "lines.txt")
for title, name in (("End on a 2 GiB file of four-byte lines", "short_lines.txt"),
                    ("End on a 64 MB file without any line end", "no_line_end.txt")):
    if os.path.exists(name):
        seconds, peak = run([LIST, name], then=b"\x1b[F")
        print(f"{title}: list.com {seconds:.2f} s from the key to the last page, peak {peak} KB")
PYTHON
