#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The whole chain with the real engine: the front-end in a terminal, Space on a PWAD, R, the
# hand-off, command.com, the stub, `command.com /C Doom_O`, and chocolate-doom run headless with
# Freedoom. Its own output must show that it opened each chosen PWAD under its host name (the
# long-named and the lower-case one too), that the mixed-case options reached it, and the demo
# lump inside the PWAD must play to its end (status 0), which proves the file's contents were read.
source "$(dirname "$0")/engine_lib.bash"

engine=/usr/games/chocolate-doom
iwad=/usr/share/games/doom/freedoom1.wad
[ -x "$engine" ] && [ -f "$iwad" ] ||
  fail "needs chocolate-doom and freedoom (scripts/install-deps.sh installs them)"
require_programs vantor vantor2 command.com list.com make_wad

game="$e2e_tmp/game"
log="$e2e_tmp/engine.log"
make_game_directory "$game"
# A demo of one tic plays to its end as surely as the sample's 35 do, and the engine quits two
# seconds sooner.
for wad in ATTACK.WAD eviternity-demo.wad lowfeet.wad; do
  "$VANTOR_BIN_DIR/make_wad" "$game/$wad" --text "TITLE=$wad" --demo VTDEMO 1 >/dev/null
done
mkdir -p "$e2e_tmp/home/.local/share/chocolate-doom"
# Without this the engine waits for a key on its closing screen.
echo 'show_endoom 0' >"$e2e_tmp/home/.local/share/chocolate-doom/chocolate-doom.cfg"

# The engine as DOOM_O.EXE: every word passed on unchanged, the run bounded, its output logged
# line by line (it block-buffers when not on a terminal).
{
  echo '#!/usr/bin/env bash'
  printf 'log=%q\n' "$log"
  echo 'printf "words:" >>"$log"; printf " %s" "$@" >>"$log"; echo >>"$log"'
  printf 'timeout 60 stdbuf -oL %q -iwad %q "$@" -playdemo VTDEMO >>"$log" 2>&1\n' "$engine" "$iwad"
  echo 'echo "engine status $?" >>"$log"'
} >"$game/DOOM_O.EXE"
chmod 755 "$game/DOOM_O.EXE"

# VANTOR.CFG with the defaults but skill 4 and warp E2M3, so the options are not the defaults.
write_config "$game/VANTOR.CFG" '\x02\x03\x04\x01\x01\x01'

e2e_write_run_script

# Catalogue order is the DOS names' byte order:
# 1 ATTACK.WAD, 2 CASTLE.WAD, 3 EVIT~LVE.WAD, 4 LOWFEET.WAD, 5 SPEED.WAD.
cases=(
  "long-named|Down Down Space|eviternity-demo.wad"
  "lower-case|Down Down Down Space|lowfeet.wad"
  "two slots|Space Right Down Down Down Space|ATTACK.WAD lowfeet.wad"
)

run_case() {
  local name=$1 keys=$2 files=$3 file
  rm -f "$log" "$e2e_tmp/done"
  e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" "HOME=$e2e_tmp/home" \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy -- "$e2e_tmp/run.sh" "$game" "$e2e_tmp/done"
  wait_for_screen "ATTACK" 20
  # shellcheck disable=SC2086 # the keys are tmux key names, one word each
  e2e_keys $keys r
  wait_for_file "$e2e_tmp/done" 120
  [ -f "$log" ] || fail "$name: DOOM_O.EXE was never started"
  for file in $files; do
    grep -qxF " adding $file" "$log" || fail "$name: the engine did not add $file: $(cat "$log")"
    ! grep -qF "couldn't open $file" "$log" || fail "$name: the engine could not open $file"
  done
  grep -qF -- "-file $files -SkiLL 4 -Warp 2 3" "$log" || fail "$name: words: $(head -1 "$log")"
  grep -qF "startskill 3  deathmatch: 0  startmap: 3  startepisode: 2" "$log" ||
    fail "$name: the engine did not take -SkiLL 4 -Warp 2 3"
  grep -qxF "engine status 0" "$log" || fail "$name: the demo did not play to its end: $(tail -3 "$log")"
  [ "$(cat "$e2e_tmp/done")" = 0 ] || fail "$name: the chain ended with status $(cat "$e2e_tmp/done")"
  echo "ok: $name: $(head -1 "$log")"
}

for row in "${cases[@]}"; do
  IFS='|' read -r name keys files <<<"$row"
  run_case "$name" "$keys" "$files"
done
