# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the DOSBox scripts: the tiny DOS programs of tests/e2e/dos assembled with nasm, and
# DOSBox run headless with a home of its own. Sourced after engine_lib.bash.
command -v nasm >/dev/null || fail "needs nasm (scripts/install-deps.sh installs it)"
[ -x /usr/bin/dosbox ] || command -v dosbox >/dev/null ||
  fail "needs dosbox (scripts/install-deps.sh installs it)"

# No display: SDL's dummy video driver, chosen here as a user runs DOS programs headless; no
# sound device.
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export HOME="$e2e_tmp/home" TMPDIR="$e2e_tmp/tmp"
mkdir -p "$HOME" "$TMPDIR"

# Assembles tests/e2e/dos/NAME.asm into FILE: dos_program NAME FILE
dos_program() {
  nasm -f bin -i "$VANTOR_SOURCE_DIR/tests/e2e/dos/" -o "$2" "$VANTOR_SOURCE_DIR/tests/e2e/dos/$1.asm" ||
    fail "nasm could not assemble $1.asm"
}

# Fails when a per-run directory of DOSBox was left behind.
no_run_directory_left() {
  local left
  left=$(find "$TMPDIR" -maxdepth 1 -name 'vantor-dosbox-*')
  [ -z "$left" ] || fail "a DOSBox run directory was left behind: $left"
}
