#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The front-end started in a terminal too small for its screen asks to be given room and draws
# nothing of its own; once the terminal is enlarged it starts as usual, and Esc then ends it
# with status 0.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2

game="$e2e_tmp/game"
make_launcher_directory "$game"
head -c 3000 /dev/zero >"$game/ALPHA.WAD"
cat >"$e2e_tmp/run.sh" <<'EOS'
cd "$1" || exit 1
vantor
echo "$?" >"$2"
EOS

e2e_window 60 20 env "PATH=$VANTOR_BIN_DIR:$PATH" bash "$e2e_tmp/run.sh" "$game" "$e2e_tmp/done"
# The request's wording may change; the word that asks for room stays.
wait_for_screen "nlarge" 20
e2e_screen | grep -qF "ALPHA   .WAD" && fail "the main screen was drawn in 60 x 20: $(e2e_screen)"
tmux -L "$e2e_socket" resize-window -t e2e -x 80 -y 25
wait_for_screen "ALPHA   .WAD" 20
wait_for_screen "Run Doom Setup" 20
e2e_screen | grep -qF "nlarge" && fail "the request stayed beside the main screen: $(e2e_screen)"
e2e_keys Escape
wait_for_file "$e2e_tmp/done" 20
[ "$(cat "$e2e_tmp/done")" = 0 ] || fail "the front-end ended with $(cat "$e2e_tmp/done")"
echo "ok"
