#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The front-end in a real terminal: Space, Right, Down, Space and R in a prepared game directory
# with the built stub as DOOM.EXE. The keystrokes handed off run the stub through command.com,
# the stub runs `command.com /C Doom_O`, and a stand-in DOOM_O.EXE records its words and who
# started it.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2 command.com

game="$e2e_tmp/game"
record="$e2e_tmp/doom_o.txt"
make_launcher_directory "$game"
# Empty PWADs of 3000 bytes: a header whose directory of no lumps starts right after it.
for wad in ALPHA BRAVO CHARLIE; do
  { printf 'PWAD\0\0\0\0\x0c\0\0\0'; head -c 2988 /dev/zero; } >"$game/$wad.WAD"
done

{
  echo '#!/usr/bin/env bash'
  printf 'record=%q\n' "$record"
  echo 'for word in "$@"; do echo "word=$word"; done >"$record"'
  echo 'echo "parent=$(tr "\0" " " </proc/$PPID/cmdline)" >>"$record"'
  echo 'grandparent=$(awk "{print \$4}" /proc/$PPID/stat)'
  echo 'echo "grandparent=$(tr "\0" " " </proc/$grandparent/cmdline)" >>"$record"'
} >"$game/DOOM_O.EXE"
chmod 755 "$game/DOOM_O.EXE"

e2e_write_run_script

# A channel left behind by a starter killed with SIGKILL, and one of a starter that still runs.
channels="$e2e_tmp/tmp/vantor-$(id -u)"
mkdir -p "$channels" && chmod 700 "$channels"
bash -c 'exit 0' &
dead=$!
wait "$dead"
: >"$channels/keys-$dead-0123456789abcdef"
: >"$channels/keys-$$-0123456789abcdef"

e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" "TMPDIR=$e2e_tmp/tmp" -- "$e2e_tmp/run.sh" "$game" "$e2e_tmp/done"
wait_for_screen "ALPHA" 20
[ ! -e "$channels/keys-$dead-0123456789abcdef" ] || fail "the front-end left a stale channel"
[ -e "$channels/keys-$$-0123456789abcdef" ] || fail "the front-end removed a live starter's channel"
wait_for_screen "Move Cursor To A pWAD File To Setup With" 5
e2e_keys Space Right Down Space r
wait_for_file "$e2e_tmp/done" 60
wait_for_file "$record" 5

expected_words="word=-file
word=ALPHA.WAD
word=BRAVO.WAD
word=-SkiLL
word=1
word=-Warp
word=1
word=1"
words=$(grep '^word=' "$record")
[ "$words" = "$expected_words" ] || fail "DOOM_O.EXE got: $words"
grep -q '^parent=.*command\.com /C Doom_O -file ALPHA.WAD' "$record" ||
  fail "DOOM_O.EXE was not started by command.com /C Doom_O: $(grep '^parent=' "$record")"
grep -q '^grandparent=.*DOOM.EXE' "$record" ||
  fail "command.com was not started by the stub: $(grep '^grandparent=' "$record")"
cells=$(slot_bytes "$game/DOOM.EXE" 26)
[ "$cells" = "ALPHA.WAD    BRAVO.WAD    " ] || fail "the stub's cells hold \"$cells\""
[ "$(stat -c %s "$game/VANTOR.CFG")" -eq 139 ] || fail "VANTOR.CFG was not saved"
[ "$(cat "$e2e_tmp/done")" = 0 ] || fail "the chain ended with status $(cat "$e2e_tmp/done")"
echo "ok: $(tr '\n' ' ' <"$record")"
