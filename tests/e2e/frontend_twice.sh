#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Two front-ends in one game directory: the second says the first is running and ends with
# status 1 without writing anything; the first then saves the user's choices as usual.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2

game="$e2e_tmp/game"
make_launcher_directory "$game"
head -c 3000 /dev/zero >"$game/ALPHA.WAD"

e2e_write_run_script --linger

e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" -- "$e2e_tmp/run.sh" "$game" "$e2e_tmp/first"
wait_for_screen "ALPHA" 20
config_before=$(od -An -tx1 "$game/VANTOR.CFG")
stub_before=$(od -An -tx1 "$game/DOOM.EXE")

tmux -L "$e2e_socket" new-window -d -t e2e -n second \
  env "PATH=$VANTOR_BIN_DIR:$PATH" bash "$e2e_tmp/run.sh" "$game" "$e2e_tmp/second"
wait_for_file "$e2e_tmp/second" 20
second=$(tmux -L "$e2e_socket" capture-pane -p -t e2e:second)
grep -qF "VANTOR is already running in C:" <<<"$second" || fail "the second front-end showed: $second"
[ "$(cat "$e2e_tmp/second")" = 1 ] || fail "the second front-end ended with $(cat "$e2e_tmp/second")"
[ "$(od -An -tx1 "$game/VANTOR.CFG")" = "$config_before" ] || fail "the second front-end wrote VANTOR.CFG"
[ "$(od -An -tx1 "$game/DOOM.EXE")" = "$stub_before" ] || fail "the second front-end wrote DOOM.EXE"

e2e_keys Space Escape
wait_for_file "$e2e_tmp/first" 20
cells=$(slot_bytes "$game/DOOM.EXE" 12)
[ "$cells" = "ALPHA.WAD   " ] || fail "the first front-end saved \"$cells\""
echo "ok"
