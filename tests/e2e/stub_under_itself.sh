#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A game directory whose DOOM_O runs the launcher again: a copy of the launcher as DOOM_O.EXE, a
# DOOM_O.BAT and a host script that both run DOOM.EXE. The launcher started under itself ends at
# once with one line and a non-zero status, after at most three processes (launcher,
# command.com, launcher), counted by strace.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor2 command.com
command -v strace >/dev/null || fail "strace is not installed (scripts/install-deps.sh)"
game=$e2e_tmp/game
refusal() {
  echo "Not started: \"$1\" runs under itself; DOOM_O must be the game, not the launcher."
}

# run CASE NAME_REFUSED: the launcher from a plain shell, COMSPEC unset.
run() {
  local name=$1 expected status=0
  expected=$(refusal "$2")
  # The leak checker of a sanitized command.com cannot work under strace.
  (cd "$game" && timeout 20 env -u COMSPEC PATH=/usr/bin:/bin ASAN_OPTIONS=detect_leaks=0 \
    strace -f -qq -e trace=execve -e signal=none -o "$e2e_tmp/trace" ./DOOM.EXE -warp 1 1 \
    2>"$e2e_tmp/errors") || status=$?
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "$name: status $status"
  [ "$(cat "$e2e_tmp/errors")" = "$expected" ] || fail "$name: stderr $(cat "$e2e_tmp/errors")"
  local processes
  processes=$(grep ' = 0$' "$e2e_tmp/trace" | cut -d' ' -f1 | sort -u | wc -l)
  [ "$processes" -le 3 ] || fail "$name: $processes processes: $(cat "$e2e_tmp/trace")"
}

fresh() {
  rm -rf "$game" && make_launcher_directory "$game"
}

fresh
cp "$VANTOR_BIN_DIR/vantor2" "$game/DOOM_O.EXE"
printf 'A.WAD' | dd of="$game/DOOM_O.EXE" bs=1 seek="$first_cell_name" conv=notrunc status=none
run "a launcher as DOOM_O.EXE, other names stored" "$game/DOOM_O.EXE"

fresh
printf '@ECHO OFF\r\nDOOM.EXE\r\n' >"$game/DOOM_O.BAT"
run "DOOM_O.BAT running DOOM.EXE" "$game/DOOM.EXE"

fresh
printf '#!/bin/sh\nexec ./DOOM.EXE "$@"\n' >"$game/DOOM_O"
chmod +x "$game/DOOM_O"
run "a script running ./DOOM.EXE" ./DOOM.EXE
echo "ok"
