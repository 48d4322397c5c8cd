#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Hostile names and texts reach the screen only as glyphs: PWADs named with escape sequences and
# control bytes, a stub cell and a phone number holding them, and an information file full of
# them, shown by list.com. Every byte the terminal receives, recorded by tmux, must be a mapped
# glyph or one of the display's own sequences: no title change, no query, no bell.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2 command.com list.com make_wad check_terminal_bytes

game="$e2e_tmp/game"
make_game_directory "$game"
rm -f "$game"/*.WAD "$game"/*.wad "$game"/*.TXT "$game"/*.txt
hostile_bases=($'\e]0;owned\a' $'\e[6n\e[21t' $'bell\a\b\x7f' $'\x9b6n' $'\xc2\x9b6n' $'nl\nname')
for base in "${hostile_bases[@]}"; do
  "$VANTOR_BIN_DIR/make_wad" "$game/$base.wad" || fail "cannot make a PWAD named $(printf %q "$base")"
  printf 'about \e]0;owned\a\r\n' >"$game/$base.txt"
done
"$VANTOR_BIN_DIR/make_wad" "$game/ATTACK.WAD"
{
  printf 'VISIBLE-MARKER \e]0;owned\a \e[6n \e[21t \e[2J \e[?1049l \x9b6n \xc2\x9b6n \a\b\x7f\r\n'
  for ((code = 0; code < 256; code += 16)); do
    for ((i = code; i < code + 16; i++)); do printf "\\x$(printf %02x "$i")"; done
    printf '\r\n'
  done
} >"$game/ATTACK.TXT"

# Slot 2's cell of the stub, and the phone number of network entry 1, hold escapes too.
printf '\e]0;x\a\e[6n\a\a' | dd of="$game/DOOM.EXE" bs=1 seek=158 conv=notrunc status=none
write_config "$game/VANTOR.CFG" '\x01\x01\x01\x01\x01\x01' \
  '\x90\x00\x01\x00\x0f\x1b]0;owned\x07\x1b[6n\x07\x01\x01\x01\x00\x00'

e2e_start_recorded_vantor "$game"

wait_for_screen "Commands:" 20
# Every catalogue line highlighted in turn, a hostile name into slot 1, the viewer on
# ATTACK.TXT paged through, the network entry editor with the hostile phone number.
e2e_keys Down Down Down Down Down Down Down Space Up Up Up Up Up Up Up i
wait_for_screen "VISIBLE-MARKER" 20
e2e_keys PageDown End Home Escape
wait_for_screen "Commands:" 20
e2e_keys 1
wait_for_screen "Stored" 20
e2e_keys Escape Escape
e2e_stop_recording

[ -s "$e2e_recording" ] || fail "nothing was recorded from the terminal"
"$VANTOR_BIN_DIR/check_terminal_bytes" "$e2e_recording" || fail "a control reached the terminal"
echo "ok: hostile names and texts"
