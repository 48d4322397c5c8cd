#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The front-end in a real terminal (tmux) of 80 x 24, where most terminal emulators open: every
# screen, pop-ups included, is the 80 x 25 one without row 24 (the main screen's lower edge),
# cell by cell and colour by colour, open and closed again. Resizing
# 24 -> 25 -> 24 brings that row back at once and leaves it out again. list.com at 24 rows pages
# by 23.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2 command.com list.com make_wad

game="$e2e_tmp/game"
make_game_directory "$game"

# The window's cells with their colours, once they differ from the file AFTER (when given) and
# have then stopped changing for 150 ms (the front-end writes each frame at once):
# settled_screen [AFTER]
settled_screen() {
  local before now i still=0
  for ((i = 0; i < 200 && $# > 0; i++)); do
    [ "$(e2e_screen -e)" = "$(cat "$1")" ] || break
    sleep 0.05
  done
  before=$(e2e_screen -e)
  for ((i = 0; i < 200 && still < 3; i++)); do
    sleep 0.05
    now=$(e2e_screen -e)
    if [ "$now" = "$before" ]; then still=$((still + 1)); else still=0; fi
    before=$now
  done
  printf '%s\n' "$before"
}

# The pop-ups, each as the keys that open it and the keys that close it.
popups=(
  "M-n|Escape"                   # the normal settings panel
  "M-n Enter|Escape Escape"      # its warp grid
  "M-n Down Enter|Escape Escape" # its skill list
  "1|Escape"                     # network entry 1's editor
  "1 Enter|Escape Escape"        # its com port list
  "1 Down Enter|Escape Escape"   # its baud rate list
  "End i|x"                      # the message box of a PWAD without an information file
)

# Runs the front-end at 80 x ROWS and keeps each screen in $e2e_tmp/ROWS.NAME.
screens_at() {
  local rows=$1 n=0 entry
  e2e_shell 80 "$rows"
  e2e_keys "cd $game && PATH=$VANTOR_BIN_DIR:\$PATH vantor" Enter
  wait_for_screen "Setup With"
  settled_screen >"$e2e_tmp/$rows.main"
  cp "$e2e_tmp/$rows.main" "$e2e_tmp/$rows.before0"
  for entry in "${popups[@]}"; do
    # shellcheck disable=SC2086 # the keys are words
    e2e_keys ${entry%|*}
    settled_screen "$e2e_tmp/$rows.before$n" >"$e2e_tmp/$rows.open$n"
    # shellcheck disable=SC2086
    e2e_keys ${entry#*|}
    settled_screen "$e2e_tmp/$rows.open$n" >"$e2e_tmp/$rows.closed$n"
    e2e_keys Home
    settled_screen >"$e2e_tmp/$rows.before$((n + 1))"
    n=$((n + 1))
  done
}

screens_at 25
screens_at 24
# The 25-row screens without their row 24.
for shot in "$e2e_tmp"/25.{main,open*,closed*}; do sed -i '24d' "$shot"; done
cmp -s "$e2e_tmp/25.main" "$e2e_tmp/24.main" ||
  fail "the 24-row main screen is not the 25-row one without row 24: $(diff "$e2e_tmp/25.main" "$e2e_tmp/24.main" | cat -v | head -n 6)"
for ((n = 0; n < ${#popups[@]}; n++)); do
  cmp -s "$e2e_tmp/24.open$n" "$e2e_tmp/24.main" && fail "pop-up ${popups[n]} did not open"
  ((n == 0)) || ! cmp -s "$e2e_tmp/24.open$n" "$e2e_tmp/24.open$((n - 1))" ||
    fail "pop-up ${popups[n]} shows what ${popups[n - 1]} showed"
  cmp -s "$e2e_tmp/25.open$n" "$e2e_tmp/24.open$n" ||
    fail "pop-up ${popups[n]} at 24 rows differs: $(diff "$e2e_tmp/25.open$n" "$e2e_tmp/24.open$n" | cat -v | head -n 6)"
  cmp -s "$e2e_tmp/25.closed$n" "$e2e_tmp/24.closed$n" ||
    fail "closing ${popups[n]} at 24 rows left another screen: $(diff "$e2e_tmp/25.closed$n" "$e2e_tmp/24.closed$n" | cat -v | head -n 6)"
done

# A repaint may give a blank cell another (unseen) foreground than the frames before it did: the
# text is compared here.
settled_screen >"$e2e_tmp/24.shown"
e2e_screen >"$e2e_tmp/24.now"
tmux -L "$e2e_socket" resize-window -t e2e -x 80 -y 25
settled_screen "$e2e_tmp/24.shown" >"$e2e_tmp/25.shown"
e2e_screen | sed '24d' | cmp -s - "$e2e_tmp/24.now" || fail "at 25 rows the full screen did not come back"
e2e_screen | sed -n 24p | grep -q '▄▄▄▄' || fail "at 25 rows the lower edge is missing"
tmux -L "$e2e_socket" resize-window -t e2e -x 80 -y 24
settled_screen "$e2e_tmp/25.shown" >/dev/null
e2e_screen | cmp -s - "$e2e_tmp/24.now" || fail "back at 24 rows the screen is wrong"
e2e_keys Escape
wait_for_screen "READY>" 10

seq -f 'line %g' 100 >"$e2e_tmp/lines.txt"
e2e_keys "$VANTOR_BIN_DIR/list.com $e2e_tmp/lines.txt" Enter
wait_for_screen "rows 1-23 of 100"
e2e_keys PageDown
wait_for_screen 'rows 24-46 of 100'
e2e_screen | head -n 1 | grep -qx 'line 24' || fail "PgDn did not page by 23"
e2e_keys q
wait_for_screen 'READY>'
echo "PASS"
