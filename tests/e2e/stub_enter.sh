#!/bin/bash
# The stub installed as DOOM.EXE, typed at command.com's prompt: the game (the recording
# program as DOOM_O.EXE) gets the stored name and the arguments, the stub's Enter never reaches
# the game, and once the game ends it reaches command.com, which shows one more prompt for it.
set -euo pipefail
: "${VANTOR_BIN_DIR:?set VANTOR_BIN_DIR to the bin folder of a build}"
for program in vantor2 command.com record_run; do
  [ -x "$VANTOR_BIN_DIR/$program" ] || { echo "FAIL: $program is not built" >&2; exit 1; }
done
game=$(mktemp -d "${TMPDIR:-/tmp}/vantor-stub-enter.XXXXXX")
trap 'rm -rf "$game"' EXIT
cp "$VANTOR_BIN_DIR/vantor2" "$game/DOOM.EXE"
cp "$VANTOR_BIN_DIR/record_run" "$game/doom_o.exe"

cd "$game"
output=$(printf 'DOOM -warp 1 1\nEXIT\n' |
  env -u COMSPEC RECORD_FILE="$game/record" PATH=/usr/bin:/bin "$VANTOR_BIN_DIR/command.com")

grep -qx 'tail= -file SAMPLE01.WAD -warp 1 1' "$game/record" ||
  { echo "FAIL: the game did not get the stored name and the arguments" >&2; cat "$game/record" >&2; exit 1; }
grep -q '^typed=' "$game/record" && { echo "FAIL: the game saw typed input" >&2; exit 1; }
# One prompt for each of the two lines, and one for the Enter the stub left.
prompts=$(grep -o '>' <<<"$output" | wc -l)
[ "$prompts" -eq 3 ] || { echo "FAIL: $prompts prompts, not 3:" >&2; echo "$output" >&2; exit 1; }
echo "ok"
