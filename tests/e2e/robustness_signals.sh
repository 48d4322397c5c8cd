#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SIGINT, SIGTERM and SIGHUP while the main screen, the normal settings panel or the phone
# number's line editor is open: the front-end ends by the signal, the terminal comes back intact
# (its modes, the normal screen, the cursor, line wrapping), and neither DOOM.EXE nor VANTOR.CFG
# is touched: the run's changes are lost whole, never half-written.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2 command.com list.com make_wad

cat >"$e2e_tmp/run.sh" <<'EOF'
cd "$1" || exit 1
stty -g >"$2.modes-before"
bash -c 'echo $$ >"$0.pid"; exec vantor' "$2"
status=$?
stty -g >"$2.modes-after"
echo "$status" >"$2"
sleep 120  # keeps the pane, so that its state can be read
EOF

pane_flags() {
  tmux -L "$e2e_socket" display -p -t e2e '#{alternate_on} #{cursor_flag} #{wrap_flag}'
}

wait_for_visible_cursor() {
  local i
  for ((i = 0; i < 100; i++)); do
    [ "$(pane_flags | cut -d' ' -f2)" = 1 ] && return 0
    sleep 0.1
  done
  fail "the line editor's cursor never showed"
}

# Keys to reach the state, then what shows it is there. Esc and the next key go apart, or the
# pair would read as Alt with that key.
open_state() {
  case $1 in
    main-screen) ;;
    panel)
      e2e_keys M-n
      wait_for_screen "Space= Change" 20 ;;
    line-editor)
      e2e_keys 1
      wait_for_screen "Stored ##" 20
      e2e_keys Down Down Down Down Enter
      wait_for_visible_cursor ;;
  esac
}

declare -A signal_numbers=([INT]=2 [HUP]=1 [TERM]=15)

run_case() {
  local signal=$1 state=$2 game="$e2e_tmp/game-$1-$2" done_file="$e2e_tmp/done-$1-$2"
  make_game_directory "$game"
  e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" -- "$e2e_tmp/run.sh" "$game" "$done_file"
  wait_for_screen "Commands:" 20
  e2e_keys Down Space Right Down Down Space
  open_state "$state"
  sleep 0.2
  cp "$game/DOOM.EXE" "$e2e_tmp/stub-before"
  cp "$game/VANTOR.CFG" "$e2e_tmp/config-before"
  kill -s "$signal" "$(cat "$done_file.pid")"
  wait_for_file "$done_file" 20
  sleep 0.2

  local name="SIG$signal on the $state"
  [ "$(cat "$done_file")" -eq $((128 + signal_numbers[$signal])) ] ||
    fail "$name: vantor ended with status $(cat "$done_file"), not by the signal"
  cmp -s "$done_file.modes-before" "$done_file.modes-after" ||
    fail "$name: the terminal modes were not restored"
  [ "$(pane_flags)" = "0 1 1" ] ||
    fail "$name: alternate screen, cursor, wrapping are \"$(pane_flags)\", not \"0 1 1\""
  cmp -s "$game/DOOM.EXE" "$e2e_tmp/stub-before" || fail "$name: DOOM.EXE changed"
  cmp -s "$game/VANTOR.CFG" "$e2e_tmp/config-before" || fail "$name: VANTOR.CFG changed"
  echo "ok: $name"
}

for signal in INT TERM HUP; do
  for state in main-screen panel line-editor; do
    run_case "$signal" "$state"
  done
done
