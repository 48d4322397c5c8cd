#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The front-end's status as a shell script or a desktop launcher sees it: 1 after each refusal
# to run, 2 when a "Could not save" line ends the run, 0 after a run that saved everything; the
# refusal's text stays on the screen as before.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2

e2e_write_run_script --linger

# run CASE DIRECTORY: starts the front-end there and leaves its status in $e2e_tmp/status.
run() {
  rm -f "$e2e_tmp/status"
  e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" -- "$e2e_tmp/run.sh" "$2" "$e2e_tmp/status"
}

# refused CASE DIRECTORY TEXT: the front-end ends by itself with status 1 and TEXT shown.
refused() {
  run "$1" "$2"
  wait_for_file "$e2e_tmp/status" 20
  e2e_screen | grep -qF -- "$3" || fail "$1: the screen showed: $(e2e_screen)"
  [ "$(cat "$e2e_tmp/status")" = 1 ] || fail "$1: status $(cat "$e2e_tmp/status")"
}

# A game directory with the launcher as DOOM.EXE.
game_at() {
  mkdir -p "$1"
  cp "$VANTOR_BIN_DIR/vantor2" "$1/DOOM.EXE"
}

mkdir -p "$e2e_tmp/none"
refused "no DOOM.EXE" "$e2e_tmp/none" "Could Not find C:"
mkdir -p "$e2e_tmp/game"
head -c 60000 /dev/zero >"$e2e_tmp/game/DOOM.EXE"
refused "the game as DOOM.EXE" "$e2e_tmp/game" "VANTOR2.EXE MUST THEN BE RENAMED TO DOOM.EXE"
game_at "$e2e_tmp/ro"
chmod a-w "$e2e_tmp/ro/DOOM.EXE"
refused "a read-only DOOM.EXE" "$e2e_tmp/ro" "for writing"
deep="$e2e_tmp$(printf '/abcdefgh%.0s' {1..9})"
game_at "$deep"
refused "a directory too deep for DOS" "$deep" "VANTOR cannot run here:"

game_at "$e2e_tmp/ok"
run "saved" "$e2e_tmp/ok"
wait_for_screen "Esc" 20
e2e_keys Escape
wait_for_file "$e2e_tmp/status" 20
[ "$(cat "$e2e_tmp/status")" = 0 ] || fail "saved: status $(cat "$e2e_tmp/status")"

# The directory takes no new VANTOR.CFG once the first one is gone.
run "not saved" "$e2e_tmp/ok"
wait_for_screen "Esc" 20
rm "$e2e_tmp/ok/VANTOR.CFG"
chmod a-w "$e2e_tmp/ok"
e2e_keys Escape
wait_for_file "$e2e_tmp/status" 20
chmod u+w "$e2e_tmp/ok"
e2e_screen | grep -qF "Could not save C:" || fail "not saved: the screen showed: $(e2e_screen)"
[ "$(cat "$e2e_tmp/status")" = 2 ] || fail "not saved: status $(cat "$e2e_tmp/status")"
echo "ok"
