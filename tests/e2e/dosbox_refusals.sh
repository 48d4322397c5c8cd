#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# DOS programs that cannot run as asked, each through command.com: one clear line each, and
# nothing hangs (every run is bounded). A missing program, a Windows program, a tail DOSBox would
# redirect with, a DOS path outside the current directory, a tail longer than DOS holds, DOSBox
# not installed.
source "$(dirname "$0")/engine_lib.bash"
source "$(dirname "$0")/dosbox_lib.bash"
require_programs command.com

game="$e2e_tmp/game"
mkdir -p "$game"
dos_program tailrec "$game/TAILREC.COM"
echo 'outside' >"$e2e_tmp/OUTSIDE.TXT"
# A Windows program: an "MZ" header whose e_lfanew (at 3Ch) points at a "PE" header at 40h.
{ printf 'MZ'; head -c 58 /dev/zero; printf '\x40\x00\x00\x00PE\x00\x00'; } >"$game/WINPROG.EXE"

# Runs the command in the game directory, which must end with status EXPECTED (127 for a
# refusal); what it wrote in $errors: run_line EXPECTED COMMAND...
run_line() {
  local expected=$1 status=0
  shift
  rm -f "$game/TAIL.TXT"
  errors=$(cd "$game" && timeout 60 "$@" 2>&1) || status=$?
  [ "$status" -eq "$expected" ] || fail "$*: status $status"
}

# The one line of ours among whatever else the run wrote to stderr.
expect_one_line() {
  local name=$1 text=$2 count
  count=$(grep -cF -- "$text" <<<"$errors" || true)
  [ "$count" -eq 1 ] || fail "$name: \"$text\" shown $count times in: $errors"
}

cases=(
  "missing program|NOSUCH x|Bad command or file name"
  "Windows program|WINPROG|\"WINPROG.EXE\" is a Windows program"
  "redirection|TAILREC x >OUT.TXT|DOSBox would redirect with them"
  "pipe|TAILREC a|b|DOSBox would redirect with them"
  "path outside|TAILREC ..\\OUTSIDE.TXT|cannot reach \"..\\OUTSIDE.TXT\""
)
for row in "${cases[@]}"; do
  name=${row%%|*} text=${row##*|} line=${row#*|}
  line=${line%|*}
  run_line 127 "$VANTOR_BIN_DIR/command.com" /C "$line"
  expect_one_line "$name" "$text"
  [ "$(wc -l <<<"$errors")" -eq 1 ] || fail "$name: more than one line: $errors"
  [ ! -e "$game/TAIL.TXT" ] || fail "$name: the program ran all the same"
  [ ! -e "$game/OUT.TXT" ] || fail "$name: something was redirected"
  echo "ok: $name"
done

# 13 words of nine characters and a space fill 130 characters: the 13th does not fit.
long=""
for i in $(seq 10 22); do long+=" word${i}xxx"; done
run_line 0 "$VANTOR_BIN_DIR/command.com" /C "TAILREC$long"
expect_one_line "long tail" "A DOS command tail holds 126 characters: 1 word was left out."
[ "$(cat "$game/TAIL.TXT")" = "${long% *}" ] || fail "long tail: the program got $(cat "$game/TAIL.TXT")"
echo "ok: long tail"

# Without DOSBox: PATH without it, and /usr/bin/dosbox hidden in a mount namespace of our own,
# where one can be made (as root, or with user namespaces).
hide=()
for flags in -m -Urm; do
  if unshare "$flags" true 2>/dev/null; then hide=(unshare "$flags"); break; fi
done
if [ ${#hide[@]} -eq 0 ]; then
  echo "ok: DOSBox missing: not tried, no mount namespace can be made here"
  exit 0
fi
mkdir -p "$e2e_tmp/bin"
ln -s "$VANTOR_BIN_DIR/command.com" "$e2e_tmp/bin/command.com"
cat >"$e2e_tmp/hidden.sh" <<'SCRIPT'
[ -e /usr/bin/dosbox ] && mount --bind /dev/null /usr/bin/dosbox
exec env PATH="$1" "$1/command.com" /C TAILREC x
SCRIPT
run_line 127 "${hide[@]}" bash "$e2e_tmp/hidden.sh" "$e2e_tmp/bin"
expect_one_line "DOSBox missing" "needs DOSBox; install the dosbox package."
[ ! -e "$game/TAIL.TXT" ] || fail "DOSBox missing: the program ran all the same"
echo "ok: DOSBox missing"
no_run_directory_left
