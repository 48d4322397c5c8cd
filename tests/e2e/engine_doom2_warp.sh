#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A DOOM II-style game with the real engine: freedoom2.wad as the game directory's IWAD, set up
# by vantor-setup; a PWAD made here from freedoom2's own MAP15 stored as MAP07, with a UMAPINFO
# title. Space puts it into slot 1; in the warp grid its MAP07 is set apart and named with the
# title; Space and Enter choose it; R starts the engine with -warp 7, read from /proc, and the
# engine is ended by this test.
source "$(dirname "$0")/engine_lib.bash"

engine=/usr/games/chocolate-doom
iwad=/usr/share/games/doom/freedoom2.wad
[ -x "$engine" ] && [ -f "$iwad" ] ||
  fail "needs chocolate-doom and freedoom (scripts/install-deps.sh installs them)"
require_programs vantor vantor2 command.com vantor-setup make_wad

game="$e2e_tmp/game"
mkdir -p "$game"
ln -s "$iwad" "$game/DOOM2.WAD"
"$VANTOR_BIN_DIR/vantor-setup" "$game" >"$e2e_tmp/setup.log" ||
  fail "vantor-setup failed: $(cat "$e2e_tmp/setup.log")"
game=$(cd "$game" && pwd -P)  # as /proc tells a working directory
"$VANTOR_BIN_DIR/make_wad" "$game/MAPSET.WAD" --map "$iwad" MAP15 MAP07 \
  --text 'UMAPINFO=map MAP07 { levelname = "Vantor Test" }' >/dev/null ||
  fail "make_wad could not copy MAP15"
e2e_quiet_engine_home

e2e_write_run_script

started=""
trap '[ -z "$started" ] || kill "$started" 2>/dev/null || true; e2e_cleanup' EXIT

e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" "HOME=$e2e_tmp/home" SDL_VIDEODRIVER=dummy \
  SDL_AUDIODRIVER=dummy -- "$e2e_tmp/run.sh" "$game"
wait_for_screen "MAPSET" 20
e2e_screen | grep -qF "WARP    : MAP;1" || fail "line 18 does not name MAP01: $(e2e_screen)"
e2e_screen | grep -qF "DOOM2" && fail "the IWAD is offered in the catalogue: $(e2e_screen)"
e2e_keys Space M-n Enter
wait_for_screen "MAP32" 10
# The held map's cell in its own colour (red on light grey), as tmux passes its colours on.
row=$(e2e_screen -e | grep -F "MAP07" | head -1)
grep -qE $'\e\\[31m(\e\\[[0-9;]*m)* *MAP07' <<<"$row" ||
  fail "MAP07 is not drawn in red: $(cat -v <<<"$row")"
for ((n = 1; n < 7; n++)); do e2e_keys Down; done
wait_for_screen "MAP07 Vantor Test (MAPSET.WAD)" 10
e2e_keys Space Enter
wait_for_screen "WARP    : MAP;7" 10
e2e_keys Escape
# Esc alone closes the panel; R typed before that would read as Alt-R.
for ((i = 0; i < 100; i++)); do e2e_screen | grep -qF "Cr   = Edit" || break; sleep 0.1; done
e2e_keys r
started=$(wait_for_program "$game" "$engine") || fail "the engine did not start within 20s: $(e2e_screen)"
words=$(tr '\0' ' ' <"/proc/$started/cmdline")
grep -qiE -- "-warp 7( |$)" <<<"$words" || fail "the engine got no -warp 7: $words"
grep -qF -- "MAPSET.WAD" <<<"$words" || fail "the engine got no MAPSET.WAD: $words"
kill "$started"
echo "ok: R started $words"
