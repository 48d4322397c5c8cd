#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The whole chain with a DOS game: the front-end in a terminal, the long-named PWAD put in slot 1,
# R, the hand-off, command.com, the stub, `command.com /C Doom_O`, and DOSBox running DOOM_O.COM
# (a DOS program of our own) headless. The program must have got the tail with the PWAD as a
# name it can open, and read the PWAD's first bytes through it.
source "$(dirname "$0")/engine_lib.bash"
source "$(dirname "$0")/dosbox_lib.bash"
require_programs vantor vantor2 command.com list.com make_wad

game="$e2e_tmp/game"
make_game_directory "$game"
rm -f "$game/DOOM_O.EXE"
dos_program probe "$game/DOOM_O.COM"
# VANTOR.CFG with the defaults but skill 4 and warp E2M3, so the options are not the defaults.
write_config "$game/VANTOR.CFG" '\x02\x03\x04\x01\x01\x01'

e2e_write_run_script

# Catalogue order: 1 ATTACK.WAD, 2 CASTLE.WAD, 3 the long-named eviternity-demo.wad.
e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" -- "$e2e_tmp/run.sh" "$game" "$e2e_tmp/done"
wait_for_screen "ATTACK" 20
e2e_keys Down Down Space r
wait_for_file "$e2e_tmp/done" 90
[ "$(cat "$e2e_tmp/done")" = 0 ] || fail "the chain ended with status $(cat "$e2e_tmp/done")"
[ -f "$game/TAIL.TXT" ] || fail "DOOM_O.COM never ran in DOSBox"

tail=$(cat "$game/TAIL.TXT")
pattern='^ -file D:\\(EVIT~[^ ]*\.WAD) -SkiLL 4 -Warp 2 3$'
[[ $tail =~ $pattern ]] || fail "DOOM_O.COM got the tail \"$tail\""
name=${BASH_REMATCH[1]}
expected="D:\\$name=$(head -c 8 "$game/eviternity-demo.wad")"
heads=$(tr -d '\r' <"$game/HEADS.TXT")
[ "$heads" = "$expected" ] || fail "DOOM_O.COM read \"$heads\", not \"$expected\""
no_run_directory_left
echo "ok: $tail"
