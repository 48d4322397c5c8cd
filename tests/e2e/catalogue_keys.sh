#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# PgDn, End, PgUp and Home in the catalogue of a long list, in a real terminal: each entry they
# reach is put into a slot of its own with Space, and the window shows it where single moves
# would have left it.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2

game="$e2e_tmp/game"
make_launcher_directory "$game"
export PATH="$VANTOR_BIN_DIR:$PATH"
for ((n = 1; n <= 60; n++)); do : >"$game/$(printf 'W%03d.WAD' "$n")"; done

# Screen line LINE, columns FROM to TO (counted in characters, not bytes), without trailing
# blanks.
export LC_ALL=C.UTF-8
cells() {
  local line
  line=$(e2e_screen | sed -n "$1p")
  line=${line:$(($2 - 1)):$(($3 - $2 + 1))}
  echo "${line%"${line##*[! ]}"}"
}
# The catalogue window holds lines 4 to 22 of a 25-line screen, from column 29.
catalogue_line() { cells "$((3 + $1))" 29 51; }

e2e_shell 80 25
e2e_keys "cd $game && vantor" Enter
wait_for_screen "W019"
# Each row: the keys, then the slot that Space fills, the entry it gets, and the window row
# that holds it.
cases=(
  "PageDown|1|W020.WAD|19"
  "End|2|W060.WAD|19"
  "PageUp|3|W041.WAD|1"
  "Home|4|W001.WAD|1"
  "PageDown PageDown Up|5|W038.WAD|18"
)
for row in "${cases[@]}"; do
  IFS='|' read -r keys slot name window_row <<<"$row"
  # shellcheck disable=SC2086 # tmux key names, one word each
  e2e_keys $keys Space
  wait_for_screen "$name"
  [ "$(cells "$((4 + slot))" 8 25)" = "$name" ] || fail "$keys: slot $slot shows $(cells "$((4 + slot))" 8 25)"
  [ "$(catalogue_line "$window_row")" = " ${name%.WAD}    .WAD   0K" ] ||
    fail "$keys: window row $window_row shows \"$(catalogue_line "$window_row")\""
  e2e_keys Right
  echo "ok: $keys"
done
e2e_keys Escape
wait_for_screen "READY>"
echo "PASS ($e2e_name)"
