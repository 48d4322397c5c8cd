#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# list.com in a real terminal (tmux): a text full of terminal escapes shows as glyphs and
# changes nothing of the terminal; PgDn and End page through it; Q leaves with the terminal
# restored; a missing file gives its one line until a key.
source "$(dirname "$0")/engine_lib.bash"
require_programs list.com
bin=$VANTOR_BIN_DIR
work=$e2e_tmp
alternate() { e2e_format '#{alternate_on}'; }

{
  printf '\033]2;owned\007\033[2J\033[31mred\033[0m\ttab\n'
  for i in $(seq 2 100); do echo "line $i"; done
} > "$work/evil.txt"

e2e_shell 90 30
title="$(e2e_format '#{pane_title}')"
e2e_keys "$bin/list.com $work/evil.txt; echo status=\$?" Enter
wait_for_screen 'rows 1-24 of 100'
[ "$(alternate)" = 1 ] || fail "not on the alternate screen"
e2e_screen | head -n 1 | grep -q '^←\]2;owned•←\[2J←\[31mred←\[0m      tab' || fail "escapes not shown as glyphs"
[ "$(e2e_format '#{pane_title}')" = "$title" ] || fail "the file changed the title"
e2e_keys PageDown
wait_for_screen 'rows 25-48 of 100'
e2e_screen | head -n 1 | grep -q '^line 25' || fail "PgDn did not page"
e2e_keys End
wait_for_screen 'rows 77-100 of 100'
e2e_keys q
wait_for_screen 'status=0'
[ "$(alternate)" = 0 ] || fail "alternate screen still on"

e2e_keys "$bin/list.com $work/missing.txt; echo status=\$?" Enter
wait_for_screen "LIST: $work/missing.txt not found"
e2e_keys x
wait_for_screen 'status=0'
echo "PASS"
