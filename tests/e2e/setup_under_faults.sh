#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# vantor-setup when things go wrong: two runs at once, one held 0.2 s at each rename, twenty
# times; a file size limit, a failed fsync or chmod and a rename that fails, on a fresh game and
# on an older launcher.
# The game is never lost, and a failed run names its cause and leaves the directory as it was.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor2 vantor-setup
command -v strace >/dev/null || fail "needs strace (scripts/install-deps.sh installs it)"
command -v prlimit >/dev/null || fail "needs prlimit (util-linux)"
setup="$VANTOR_BIN_DIR/vantor-setup"
renames=rename,renameat,renameat2
game="$e2e_tmp/game"
# strace with its options around a command; the leak checker of a sanitized build cannot run
# under ptrace.
traced() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -o /dev/null "$@"
}

new_launcher "$VANTOR_BIN_DIR/vantor2" >"$e2e_tmp/new-launcher"

# A DOS game as DOOM.EXE, so that no engine or IWAD is looked for: fresh_game TEXT
fresh_game() {
  rm -rf "$game"
  mkdir -p "$game"
  printf 'MZ the game %s' "$1" >"$game/DOOM.EXE"
}
# The game set up with an older launcher holding a slot.
older_launcher() {
  fresh_game older
  mv "$game/DOOM.EXE" "$game/DOOM_O.EXE"
  { head -c "$first_cell_name" "$VANTOR_BIN_DIR/vantor2"; printf 'ALPHA.WAD   '
    tail -c +$((first_cell_name + 13)) "$VANTOR_BIN_DIR/vantor2"
    printf 'older build'; } >"$game/DOOM.EXE"
}
listing() {
  (cd "$game" && for f in * .[!.]*; do [ -e "$f" ] || [ -L "$f" ] || continue
    printf '%s %s %s\n' "$f" "$(stat -c %a "$f")" "$(md5sum <"$f")"; done)
}
ends_as() {  # ends_as RUN-LOG STATUS: 0, or 1 with one refusal line
  [ "$2" = 0 ] && return 0
  [ "$2" = 1 ] && [ "$(wc -l <"$1")" = 1 ] && grep -q '^vantor-setup: ' "$1" && return 0
  fail "a run ended with $2: $(cat "$1")"
}

for run in $(seq 20); do
  fresh_game "$run"
  traced -e trace=$renames -e inject=$renames:delay_enter=200000 "$setup" "$game" \
    >"$e2e_tmp/held.log" 2>&1 &
  held=$!
  [ $((run % 2)) = 0 ] && sleep 0.05  # the held run first in half of the tries
  "$setup" "$game" >"$e2e_tmp/free.log" 2>&1 && free_status=0 || free_status=$?
  wait "$held" && held_status=0 || held_status=$?
  ends_as "$e2e_tmp/held.log" "$held_status"
  ends_as "$e2e_tmp/free.log" "$free_status"
  [ "$(cat "$game/DOOM_O.EXE")" = "MZ the game $run" ] ||
    fail "try $run lost the game: $(listing)"
  cmp -s "$game/DOOM.EXE" "$e2e_tmp/new-launcher" || fail "try $run: DOOM.EXE is not the launcher"
  [ "$(ls -A "$game" | wc -l)" = 2 ] || fail "try $run left more: $(listing)"
done

for shape in fresh_game older_launcher; do
  # A file that cannot be filled, kept (fsync) or given its mode, and a rename that fails.
  for fault in "prlimit --fsize=1000" \
    "traced -e trace=fsync -e inject=fsync:error=EIO" \
    "traced -e trace=fchmod -e inject=fchmod:error=EPERM" \
    "traced -e trace=$renames -e inject=$renames:error=EIO"; do
    $shape x
    before=$(listing)
    $fault "$setup" "$game" >"$e2e_tmp/log" 2>&1 && status=0 || status=$?
    [ "$status" = 1 ] || fail "$shape under $fault ended with $status: $(cat "$e2e_tmp/log")"
    grep -qE ': (File too large|Input/output error|Operation not permitted)$' "$e2e_tmp/log" ||
      fail "$shape under $fault does not name the cause: $(cat "$e2e_tmp/log")"
    [ "$(listing)" = "$before" ] || fail "$shape under $fault changed the directory: $(listing)"
  done
done
# Where the file system keeps no hard links the game moves to DOOM_O.EXE instead, replacing
# nothing (renameat2), and moves back when the launcher cannot take DOOM.EXE (rename).
no_links="-e trace=link,linkat,$renames -e inject=link,linkat:error=EPERM"
fresh_game moved
traced $no_links "$setup" "$game" >"$e2e_tmp/log" 2>&1 || fail "$(cat "$e2e_tmp/log")"
[ "$(cat "$game/DOOM_O.EXE")" = "MZ the game moved" ] || fail "the moved game is lost: $(listing)"
cmp -s "$game/DOOM.EXE" "$e2e_tmp/new-launcher" || fail "no launcher beside the moved game"
fresh_game moved
before=$(listing)
traced $no_links -e inject=rename,renameat:error=EIO "$setup" "$game" >"$e2e_tmp/log" 2>&1 &&
  fail "a failed rename after the move was taken for success"
grep -q ': Input/output error$' "$e2e_tmp/log" || fail "the cause is not named: $(cat "$e2e_tmp/log")"
[ "$(listing)" = "$before" ] || fail "the game was not moved back: $(listing)"
echo "ok"
