# SPDX-License-Identifier: GPL-2.0-or-later
"""What the pty benchmarks share: a program started alone in a fresh 80x25 pty, and reading its
output until a text shows. Imported by the Python parts of long_list.sh and viewer.sh."""
import fcntl, os, select, struct, termios, time


def start_on_pty(argv, env, cwd=None):
    """Forks argv as the session leader of a new 80x25 pty; returns (pid, master)."""
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    pid = os.fork()
    if pid == 0:
        if cwd is not None:
            os.chdir(cwd)
        os.setsid()
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        for fd in (0, 1, 2):
            os.dup2(slave, fd)
        os.closerange(3, 256)
        os.execve(argv[0], argv, env)
    os.close(slave)
    return pid, master


def read_until(master, text, deadline, who="the program"):
    """Reads the program's output until `text` has come, or any output at all for None."""
    seen = b""
    while not seen if text is None else text not in seen:
        if not select.select([master], [], [], max(0, deadline - time.perf_counter()))[0]:
            raise SystemExit(f"{who}: no {text!r} on the screen in time")
        seen = (seen + os.read(master, 65536))[-4096:]


def drain(master, quiet):
    """Reads until the program has been quiet for `quiet` seconds, or its output has ended."""
    while select.select([master], [], [], quiet)[0]:
        if not os.read(master, 65536):
            return
