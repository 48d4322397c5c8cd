#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# What the user sees after the game, in a real terminal. From an interactive bash: the command
# line the front-end handed off (prompt and line), the game's own output, then bash's prompt, no
# empty DOS prompt. From command.com's prompt: one fresh prompt. A line typed on the terminal
# while the game ran runs neither in bash nor in command.com. After T, the SerSetUp line of the
# batch file is shown before it runs or fails.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2 command.com make_wad

game="$e2e_tmp/game"
make_launcher_directory "$game"
# The stub's own first slot names SAMPLE01.WAD: a real one, so that R starts without a question.
for wad in ALPHA SAMPLE01; do "$VANTOR_BIN_DIR/make_wad" "$game/$wad.WAD" >/dev/null; done
dos_game='C:'$(tr '/a-z' '\\A-Z' <<<"$game")
export PATH="$VANTOR_BIN_DIR:$PATH"

# The game plays until the test lets it end, as one in a window of its own would, and leaves
# the terminal alone meanwhile.
{
  echo '#!/usr/bin/env bash'
  echo 'echo "game-started $*"'
  printf 'for ((i = 0; i < 300; i++)); do [ -e %q ] && break; sleep 0.1; done\n' "$e2e_tmp/go"
  echo 'echo game-ended'
} >"$game/DOOM_O.EXE"
printf '#!/bin/sh\necho "sersetup-ran $*"\n' >"$e2e_tmp/SERSETUP.EXE"
chmod 755 "$game/DOOM_O.EXE" "$e2e_tmp/SERSETUP.EXE"

# The screen's lines without the blank ones.
shown() { e2e_screen | sed '/^$/d'; }

# Waits up to 20 s for TEXT as the screen's last line.
wait_for_last_line() {
  local i
  for ((i = 0; i < 200; i++)); do
    [ "$(shown | tail -n 1)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the last line is not \"$1\""
}

# R, then a line typed while the game runs; the game ends once the terminal has it.
run_game_and_type() {
  rm -f "$e2e_tmp/go"
  e2e_keys vantor Enter
  wait_for_screen "ALPHA"
  e2e_keys r
  wait_for_screen "game-started"
  e2e_keys "$1" Enter
  wait_for_screen "$1"
  touch "$e2e_tmp/go"
}

# From bash.
e2e_shell 80 25
e2e_keys "cd $game" Enter
run_game_and_type "touch $e2e_tmp/typed-ran"
wait_for_last_line "READY>"
sleep 1
[ ! -e "$e2e_tmp/typed-ran" ] || fail "bash ran the line typed while the game ran"
expected="VANTOR v1.1
$dos_game>DOOM -SkiLL 1 -Warp 1 1
game-started -file SAMPLE01.WAD -SkiLL 1 -Warp 1 1
touch $e2e_tmp/typed-ran
game-ended
READY>"
[ "$(shown | tail -n 6)" = "$expected" ] || fail "after the game from bash: $(shown)"
echo "ok: from bash"

# From command.com's prompt.
e2e_shell 80 25
e2e_keys "cd $game && command.com" Enter
wait_for_screen "$dos_game>"
run_game_and_type "NOSUCH"
wait_for_last_line "$dos_game>"
sleep 1
expected="game-ended
$dos_game>"
[ "$(shown | tail -n 2)" = "$expected" ] || fail "not one fresh prompt after the game: $(shown)"
! shown | grep -qF 'Bad command or file name' || fail "command.com ran the line typed meanwhile"
e2e_keys EXIT Enter
wait_for_last_line "READY>"
echo "ok: from command.com"

# T from bash: the batch file's line shown as it runs, and as it fails.
for sersetup in ran failed; do
  [ "$sersetup" = ran ] && cp "$e2e_tmp/SERSETUP.EXE" "$game/" || rm -f "$game/SERSETUP.EXE"
  e2e_shell 80 25
  e2e_keys "cd $game && vantor" Enter
  wait_for_screen "ALPHA"
  e2e_keys t
  wait_for_last_line "READY>"
  line="SerSetUp -14400 -Com1 -SkiLL 1 -EPiSodE 1 -AnsWer"
  if [ "$sersetup" = ran ]; then result="sersetup-ran -14400 -Com1 -SkiLL 1 -EPiSodE 1 -AnsWer"
  else result="Bad command or file name"; fi
  expected="$dos_game>vantorB.bat
$dos_game>$line
$result
READY>"
  [ "$(shown | tail -n 4)" = "$expected" ] || fail "after T ($sersetup): $(shown)"
  echo "ok: T, SerSetUp $sersetup"
done
echo "PASS ($e2e_name)"
