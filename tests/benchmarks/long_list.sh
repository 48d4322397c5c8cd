#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# End and Home over long lists, side by side in one run: the front-end's catalogue of 65,535 WADs
# against `dialog --menu` of as many items, and against the catalogue of 100 WADs. Each program
# is started once in an 80x25 pty; then each round presses End and Home in each of them in turn
# and times, from the key to the frame that shows the list's last (or first) name, so that every
# ratio is taken within one round. Rows: the median time of each and the median paired ratios.
# Usage: tests/benchmarks/long_list.sh [bin directory, default build/bin] [rounds, default 200]
set -euo pipefail
bin=$(realpath "${1:-${VANTOR_BIN_DIR:-build/bin}}")
rounds=${2:-200}
command -v dialog >/dev/null || { echo "needs dialog (apt-get install dialog)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/vantor-long-list-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

export LONG_LIST_ROUNDS=$rounds VANTOR="$bin/vantor" STUB="$bin/vantor2" WORK="$work"
PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" python3 - <<'PYTHON'
import os, shutil, statistics, time
from pty_bench import drain, read_until, start_on_pty

ROUNDS = int(os.environ["LONG_LIST_ROUNDS"])
WORK = os.environ["WORK"]
ENV = {"PATH": os.environ["PATH"], "HOME": WORK, "TERM": "xterm-256color", "LANG": "C.UTF-8"}
# The first and the last name differ from every other in each cell, so that a terminal frame
# that only rewrites changed cells still writes them whole; they are looked for without their
# first letter, which dialog draws in a colour of its own.
FIRST, LAST = "AAFIRST", "ZZLAST"
SEEN_FIRST, SEEN_LAST = FIRST[1:], LAST[1:]


def names(count):
    return [FIRST] + [f"P{n:07d}" for n in range(1, count - 1)] + [LAST]


def game_directory(count):
    path = os.path.join(WORK, f"game{count}")
    os.mkdir(path)
    shutil.copy(os.environ["STUB"], os.path.join(path, "DOOM.EXE"))
    for name in names(count):
        open(os.path.join(path, name.lower() + ".wad"), "wb").close()
    return path


def dialog_arguments(count):
    path = os.path.join(WORK, f"menu{count}")
    with open(path, "w") as out:
        out.write("--menu WADs 24 78 18 " + " ".join(f"{name} ." for name in names(count)))
    return path


class Program:
    def __init__(self, argv, cwd, ready, end, home):
        self.end, self.home = end, home
        self.pid, self.master = start_on_pty(argv, ENV, cwd)
        self.who = argv[0]
        read_until(self.master, ready, time.perf_counter() + 60, self.who)
        drain(self.master, 0.3)

    def press(self, key, text):
        start = time.perf_counter()
        os.write(self.master, key)
        read_until(self.master, text.encode(), start + 10, self.who)
        elapsed = time.perf_counter() - start
        drain(self.master, 0.05)
        return elapsed

    def end_and_home(self):
        """Seconds from End to the last name shown; Home brings the first back for the next."""
        seconds = self.press(self.end, SEEN_LAST)
        self.press(self.home, SEEN_FIRST)
        return seconds

    def stop(self):
        os.kill(self.pid, 15)
        os.waitpid(self.pid, 0)
        os.close(self.master)


dialog = shutil.which("dialog")
long_game, short_game = game_directory(65535), game_directory(100)
programs = {
    "vantor, 65535 WADs": Program([os.environ["VANTOR"]], long_game, b"Setup With",
                                  b"\x1b[F", b"\x1b[H"),
    "dialog --menu, 65535 items": Program([dialog, "--file", dialog_arguments(65535)], WORK,
                                          SEEN_FIRST.encode(), b"\x1bOF", b"\x1bOH"),
    "vantor, 100 WADs": Program([os.environ["VANTOR"]], short_game, b"Setup With",
                                b"\x1b[F", b"\x1b[H"),
}
times = {name: [] for name in programs}
for _ in range(ROUNDS):
    for name, program in programs.items():
        times[name].append(program.end_and_home())
for program in programs.values():
    program.stop()

print(f"End, {ROUNDS} rounds, interleaved (median, min)")
for name, runs in times.items():
    print(f"  {name:30s} {statistics.median(runs) * 1000:7.3f} ms {min(runs) * 1000:7.3f} ms")


def paired(a, b):
    return statistics.median(x / y for x, y in zip(times[a], times[b]))


print(f"ratio End 65535 WADs / dialog's End 65535 items: "
      f"{paired('vantor, 65535 WADs', 'dialog --menu, 65535 items'):.2f} (target <= 2)")
print(f"ratio End 65535 WADs / End 100 WADs:             "
      f"{paired('vantor, 65535 WADs', 'vantor, 100 WADs'):.2f} (target <= 1.2)")
PYTHON
