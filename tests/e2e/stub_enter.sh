#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The stub installed as DOOM.EXE, typed at command.com's prompt: the game (the recording
# program as DOOM_O.EXE) gets the stored name and the arguments, the stub's Enter never reaches
# the game, and once the game ends it reaches command.com, which has nothing to run for it and
# shows no prompt of its own: one fresh prompt follows the game.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor2 command.com record_run
game=$e2e_tmp
cp "$VANTOR_BIN_DIR/vantor2" "$game/DOOM.EXE"
cp "$VANTOR_BIN_DIR/record_run" "$game/doom_o.exe"

cd "$game"
output=$(printf 'DOOM -warp 1 1\nEXIT\n' |
  env -u COMSPEC RECORD_FILE="$game/record" PATH=/usr/bin:/bin "$VANTOR_BIN_DIR/command.com")

grep -qx 'tail= -file SAMPLE01.WAD -warp 1 1' "$game/record" ||
  fail "the game did not get the stored name and the arguments: $(cat "$game/record")"
grep -q '^typed=' "$game/record" && fail "the game saw typed input"
# One prompt for each of the two lines, none for the Enter the stub left.
prompts=$(grep -o '>' <<<"$output" | wc -l)
[ "$prompts" -eq 2 ] || fail "$prompts prompts, not 2: $output"
echo "ok"
