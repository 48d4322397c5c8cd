#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The terminal device in a real terminal (tmux): a small program draws a box in colours on the
# alternate screen; after a stop and a continue it is drawn again; after it ends the user's
# screen, the terminal modes and the shell prompt are back, with the program's closing line.
source "$(dirname "$0")/engine_lib.bash"
require_programs terminal_box
bin=$VANTOR_BIN_DIR
work=$e2e_tmp
alternate() { e2e_format '#{alternate_on}'; }

e2e_shell 100 30
e2e_keys "stty -g > $work/before" Enter
e2e_keys "clear; echo user-screen; $bin/terminal_box" Enter
wait_for_screen 'BOX DEMO'
[ "$(alternate)" = 1 ] || fail "not on the alternate screen"
e2e_screen | grep -q '╔═══' || fail "no box corner"
e2e_screen | grep -q 'Press a key' || fail "no text in the box"
# The shell's TERM says 256 colours: VGA magenta is entry 127 of the table.
e2e_screen -e | grep -q $'\e\\[48;5;127m' || fail "no magenta border"

# A stop gives the terminal back; fg takes it again and redraws the box.
program="$(pgrep -P "$(e2e_format '#{pane_pid}')" -x terminal_box)"
kill -TSTP "$program"
wait_for_screen 'Stopped'
[ "$(alternate)" = 0 ] || fail "still on the alternate screen while stopped"
e2e_keys "fg; echo status=\$?" Enter
wait_for_screen 'BOX DEMO'
[ "$(alternate)" = 1 ] || fail "not back on the alternate screen after fg"

e2e_keys Escape
wait_for_screen 'status=0'
[ "$(alternate)" = 0 ] || fail "alternate screen still on after the end"
e2e_screen | grep -q 'user-screen' || fail "the user's screen is not back"
e2e_screen | grep -q 'terminal_box: key 011B' || fail "closing line not carried"
[ "$(e2e_format '#{cursor_flag}')" = 1 ] || fail "cursor left hidden"
e2e_keys "stty -g > $work/after; echo saved" Enter
wait_for_screen 'saved'
cmp -s "$work/before" "$work/after" || fail "terminal modes not restored"
e2e_screen | grep -v '^$' | tail -n 1 | grep -q '^READY>' || fail "no shell prompt"
echo "PASS"
