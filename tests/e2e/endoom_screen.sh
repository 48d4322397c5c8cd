#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# E in a real terminal: a PWAD's ENDOOM reaches the terminal blinking where its attributes say
# so and with the standard shape of code 1 (the face, which the front-end otherwise reshapes for
# the skill list); a key brings the main screen back, without blinking.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2

game="$e2e_tmp/game"
make_launcher_directory "$game"
export PATH="$VANTOR_BIN_DIR:$PATH"

# ENDOOM: row 1 says goodbye in grey on blue; row 2 starts with ten blinking faces, yellow on
# blue (attribute 9Eh); every other cell is a grey dot.
endoom="$e2e_tmp/endoom.bin"
goodbye="Thanks for playing"
{
  for ((cell = 0; cell < 2000; cell++)); do
    if ((cell < ${#goodbye})); then
      printf '%s\x17' "${goodbye:cell:1}"
    elif ((cell >= 80 && cell < 90)); then
      printf '\x01\x9e'
    else
      printf '.\x17'
    fi
  done
} >"$endoom"
[ "$(stat -c %s "$endoom")" -eq 4000 ] || fail "the ENDOOM lump is not 4,000 bytes"
# Header (one lump, directory at 12 + 4,000), the lump, its directory entry.
{
  printf 'PWAD\x01\x00\x00\x00\xac\x0f\x00\x00'
  cat "$endoom"
  printf '\x0c\x00\x00\x00\xa0\x0f\x00\x00ENDOOM\x00\x00'
} >"$game/BYE.WAD"

export LC_ALL=C.UTF-8
e2e_shell 80 25
e2e_keys "cd $game && vantor" Enter
wait_for_screen "Setup With"
e2e_keys e
wait_for_screen "$goodbye"
faces=$(e2e_screen -e | sed -n 2p)
[[ $faces == *$'\e[5m'* ]] || fail "row 2 does not blink: $(printf '%q' "$faces")"
[[ $faces == *"☺☺☺☺☺☺☺☺☺☺"* ]] || fail "row 2 does not show ten faces: $(printf '%q' "$faces")"
e2e_keys x
wait_for_screen "Setup With"
e2e_screen | grep -qF "$goodbye" && fail "the ENDOOM stayed on the screen"
[[ $(e2e_screen -e) != *$'\e[5m'* ]] || fail "the main screen blinks"
e2e_keys Escape
wait_for_screen "READY>"
echo "ok: ENDOOM blinks in the standard shapes, and the main screen comes back"
