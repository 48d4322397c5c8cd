#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Alt-N in a stock xterm (Debian's, default resources) under Xvfb: xterm sends Alt with a letter
# as an 8-bit character unless asked for an Esc prefix, which the front-end does while it holds
# the terminal. The keys are typed through the X server (XTEST) into the focused xterm window,
# since xterm ignores events sent to a window. Alt-N opens the normal settings panel, shown by
# the change it makes: Up to the last row, Enter to switch Sound off, Esc to close it, Esc to
# end, and VANTOR.CFG differs from the defaults in that byte alone.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2 command.com make_wad
source "$(dirname "$0")/xterm_lib.bash"

game="$e2e_tmp/game"
make_game_directory "$game"
xterm_vantor "$game"
wait_for_file "$game/VANTOR.CFG" 10
cp "$game/VANTOR.CFG" "$e2e_tmp/config-before"
sleep 1

focus_xterm
xdotool key --delay 300 alt+n Up Return Escape
sleep 0.5
xdotool key Escape
wait_for_file "$done_file" 20
[ "$(cat "$done_file")" = 0 ] || fail "vantor ended with status $(cat "$done_file")"

# cmp names the differing byte 1-based, its values in octal: Sound at offset 130, 1 to 0.
changes=$(cmp -l "$e2e_tmp/config-before" "$game/VANTOR.CFG" | tr -s ' ' | sed 's/^ //' || true)
[ "$changes" = "131 1 0" ] ||
  fail "VANTOR.CFG changed by \"$changes\", not Sound switched off: Alt-N did not open the panel"
echo "PASS"
