#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Colours in a real terminal (tmux): with TERM saying 256 colours and no COLORTERM, the
# front-end draws the VGA palette through the nearest entries of the 256-colour table and never
# through the sixteen theme colours; after Esc its banner stays on the user's screen in its
# colours, and the shell's prompt after it is in the terminal's own.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2 command.com make_wad

# The nearest entries of the table to the sixteen VGA colours, in the PC's order.
vga_entries=" 16 19 34 37 124 127 130 248 240 63 83 87 203 207 227 231 "

# Every SGR colour on the screen as "fg N" or "bg N" (N an entry of the 256-colour table) or
# "ansi N" for a sixteen-colour parameter; defaults and resets are left out.
screen_colours() {
  e2e_screen -e | grep -o $'\e\\[[0-9;]*m' | tr -d '\033[m' | tr ';' ' ' |
    while read -r -a parameters; do
      for ((i = 0; i < ${#parameters[@]}; i++)); do
        case ${parameters[i]} in
          38 | 48)
            kind=fg
            [ "${parameters[i]}" = 48 ] && kind=bg
            echo "$kind ${parameters[i + 2]}"
            i=$((i + 2)) ;;
          3[0-7] | 4[0-7] | 9[0-7] | 10[0-7]) echo "ansi ${parameters[i]}" ;;
        esac
      done
    done | sort -u
}

game="$e2e_tmp/game"
make_game_directory "$game"
e2e_shell 80 25
e2e_keys "cd $game && env -u COLORTERM PATH=$VANTOR_BIN_DIR:\$PATH vantor" Enter
wait_for_screen "Setup With"
colours=$(screen_colours)
grep -q '^ansi' <<<"$colours" && fail "sixteen-colour parameters drawn: $(grep '^ansi' <<<"$colours" | tr '\n' ' ')"
while read -r kind entry; do
  [[ "$vga_entries" == *" $entry "* ]] || fail "$kind $entry is no VGA colour's entry"
done <<<"$colours"
# The title bar: yellow on magenta.
grep -qx 'fg 227' <<<"$colours" || fail "no yellow (227) on the screen"
grep -qx 'bg 127' <<<"$colours" || fail "no magenta (127) on the screen"
e2e_screen -e | head -n 1 | grep -q $'48;5;127m.*38;5;227mDOOM .WAD-File Setup' ||
  fail "the title is not yellow on magenta"

e2e_keys Escape
wait_for_screen "READY> " 10
wait_for_screen "VANTOR v1.1" 10
banner=$(e2e_screen -e | grep -F 'NTOR') || fail "no banner on the user's screen"
grep -q '38;5;231m.*V.*38;5;207mA.*38;5;127mNTOR' <<<"$banner" ||
  fail "the banner lost its colours: $(cat -v <<<"$banner")"
prompt=$(e2e_screen -e | grep -F 'READY>' | tail -n 1)
grep -q '38;5;\|48;5;' <<<"$prompt" &&
  fail "the prompt is not in the terminal's colours: $(cat -v <<<"$prompt")"
echo "PASS"
