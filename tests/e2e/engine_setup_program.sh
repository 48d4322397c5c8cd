#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# S and R in game directories set up by vantor-setup for each engine with a set-up program of
# its own: the hand-off, command.com, SETUP.EXE or DOOM_O.EXE, vantor-engine and the engine's
# program with the IWAD, run headless; each program's command line is read from /proc and the
# program is ended by this test. R with chocolate-doom shows -dehlump and the PWAD's own .deh.
source "$(dirname "$0")/engine_lib.bash"

iwad=/usr/share/games/doom/freedoom1.wad
engines=(
  "chocolate-doom|/usr/games/chocolate-doom-setup"
  "crispy-doom|/usr/games/crispy-setup"
)
[ -f "$iwad" ] || fail "needs freedoom (scripts/install-deps.sh installs it)"
require_programs vantor vantor2 command.com vantor-setup vantor-engine make_wad
e2e_quiet_engine_home

e2e_write_run_script

started=""
trap '[ -z "$started" ] || kill "$started" 2>/dev/null || true; e2e_cleanup' EXIT

# Presses KEYS in the front-end in GAME and sets words to PROGRAM's command line, '|' after each
# word, once it runs: start_and_read GAME KEYS PROGRAM
start_and_read() {
  local game=$1 keys=$2 program=$3 i
  e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" "HOME=$e2e_tmp/home" SDL_VIDEODRIVER=dummy \
    SDL_AUDIODRIVER=dummy -- "$e2e_tmp/run.sh" "$game"
  wait_for_screen "Run Doom Setup" 20
  # shellcheck disable=SC2086 # the keys are tmux key names, one word each
  e2e_keys $keys
  started=$(wait_for_program "$game" "$program") || fail "$program did not start within 20s"
  words=$(tr '\0' '|' <"/proc/$started/cmdline")
  kill "$started"
  started=""
}

for row in "${engines[@]}"; do
  IFS='|' read -r engine setup_program <<<"$row"
  [ -x "/usr/games/$engine" ] && [ -x "$setup_program" ] ||
    fail "needs $engine and $setup_program (scripts/install-deps.sh installs them)"
  game="$e2e_tmp/$engine"
  "$VANTOR_BIN_DIR/vantor-setup" --engine "$engine" "$game" >"$e2e_tmp/setup.log" ||
    fail "vantor-setup failed: $(cat "$e2e_tmp/setup.log")"
  game=$(cd "$game" && pwd -P) # as /proc tells a working directory
  start_and_read "$game" s "$setup_program"
  [ "$words" = "$setup_program|-iwad|$iwad|" ] || fail "$engine: the set-up program got: $words"
  echo "ok: S with $engine started $words"
done

game="$e2e_tmp/chocolate-doom"
"$VANTOR_BIN_DIR/make_wad" "$game/DEHTEST.WAD" --text "TITLE=with a patch" >/dev/null
printf 'Patch File for DeHackEd v3.0\n' >"$game/dehtest.deh"
game=$(cd "$game" && pwd -P)
start_and_read "$game" "Space r" /usr/games/chocolate-doom
[[ $words == "/usr/games/chocolate-doom|-iwad|$iwad|-dehlump|-file|"*"DEHTEST.WAD|"* ]] ||
  fail "R: chocolate-doom got: $words"
[[ $words == *"|-deh|./dehtest.deh|" ]] || fail "R: no -deh for DEHTEST.WAD's patch: $words"
echo "ok: R with chocolate-doom started $words"

# Over SSH without X: no display, no console, no driver chosen. S and R say why and start
# nothing, and the line stays on the terminal after the front-end.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
cat >"$e2e_tmp/run_and_stay.sh" <<'SCRIPT'
cd "$1" || exit 1
vantor
echo "the front-end ended"
sleep 60
SCRIPT
for key in s r; do
  e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" "HOME=$e2e_tmp/home" -- "$e2e_tmp/run_and_stay.sh" "$game"
  wait_for_screen "Run Doom Setup" 20
  e2e_keys "$key"
  wait_for_screen "the front-end ended" 20
  e2e_screen | grep -qxF "No display for the game: run it in a desktop session, or on a Linux console" ||
    fail "$key: the line is not on the screen"
  for program in /usr/games/chocolate-doom /usr/games/chocolate-doom-setup; do
    ! program_pid "$game" "$program" >/dev/null || fail "$key started $program without a display"
  done
  echo "ok: $key without a display says why and starts nothing"
done
