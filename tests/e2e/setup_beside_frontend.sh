#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# vantor-setup while a front-end runs with an older launcher: refused with nothing changed, and
# the front-end then saves its slots into the launcher it started with; once it has ended, the
# launcher is updated with those slots kept. A front-end started while vantor-setup is at work
# (held 0.5 s at its rename) waits for it and saves into the new launcher.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2 vantor-setup

game="$e2e_tmp/game"
mkdir -p "$game"
{ cat "$VANTOR_BIN_DIR/vantor2"; printf 'older build'; } >"$game/DOOM.EXE"
chmod 755 "$game/DOOM.EXE"
printf 'MZ the DOS game' >"$game/DOOM_O.EXE"
head -c 3000 /dev/zero >"$game/ALPHA.WAD"
cp "$game/DOOM.EXE" "$e2e_tmp/older"

e2e_write_run_script --linger

e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" -- "$e2e_tmp/run.sh" "$game" "$e2e_tmp/done"
wait_for_screen "ALPHA" 20
"$VANTOR_BIN_DIR/vantor-setup" "$game" >"$e2e_tmp/log" 2>&1 && status=0 || status=$?
[ "$status" = 1 ] || fail "vantor-setup ended with $status: $(cat "$e2e_tmp/log")"
[ "$(cat "$e2e_tmp/log")" = "vantor-setup: VANTOR is running in $game: end it first" ] ||
  fail "vantor-setup said: $(cat "$e2e_tmp/log")"
cmp -s "$game/DOOM.EXE" "$e2e_tmp/older" || fail "vantor-setup changed DOOM.EXE"
[ "$(ls -A "$game" | sort | tr '\n' ' ')" = "ALPHA.WAD DOOM.EXE DOOM_O.EXE VANTOR.CFG " ] ||
  fail "vantor-setup left: $(ls -A "$game")"

e2e_keys Space Escape
wait_for_file "$e2e_tmp/done" 20
cells=$(slot_bytes "$game/DOOM.EXE" 12)
[ "$cells" = "ALPHA.WAD   " ] || fail "the front-end saved \"$cells\""

"$VANTOR_BIN_DIR/vantor-setup" "$game" >"$e2e_tmp/log" 2>&1 || fail "$(cat "$e2e_tmp/log")"
grep -qx "DOOM.EXE: the launcher, updated with its nine PWAD slots kept" "$e2e_tmp/log" ||
  fail "the second run said: $(cat "$e2e_tmp/log")"
cells=$(slot_bytes "$game/DOOM.EXE" 12)
[ "$cells" = "ALPHA.WAD   " ] || fail "the update kept \"$cells\""

if command -v strace >/dev/null; then
  rm -f "$e2e_tmp/done" "$game/VANTOR.CFG"
  { new_launcher "$VANTOR_BIN_DIR/vantor2"; printf 'older build'; } >"$game/DOOM.EXE"
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -o /dev/null \
    -e trace=rename -e inject=rename:delay_enter=500000 "$VANTOR_BIN_DIR/vantor-setup" "$game" \
    >"$e2e_tmp/log" 2>&1 &
  held=$!
  sleep 0.1
  e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" -- "$e2e_tmp/run.sh" "$game" "$e2e_tmp/done"
  wait "$held" || fail "the held vantor-setup failed: $(cat "$e2e_tmp/log")"
  wait_for_screen "ALPHA" 20
  e2e_keys Space Escape
  wait_for_file "$e2e_tmp/done" 20
  cells=$(slot_bytes "$game/DOOM.EXE" 12)
  [ "$cells" = "ALPHA.WAD   " ] || fail "the waiting front-end saved \"$cells\" into DOOM.EXE"
  [ "$(stat -c %s "$game/DOOM.EXE")" = "$(stat -c %s "$VANTOR_BIN_DIR/vantor2")" ] ||
    fail "the front-end did not wait for the new launcher"
fi
echo "ok"
