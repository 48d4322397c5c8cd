#!/usr/bin/env bash
# S in a game directory set up by vantor-setup: the hand-off, command.com, SETUP.EXE and the
# engine's own set-up program with the IWAD, run headless; its command line is read from /proc
# and the program is ended by this test.
source "$(dirname "$0")/engine_lib.bash"

setup_program=/usr/games/chocolate-doom-setup
iwad=/usr/share/games/doom/freedoom1.wad
[ -x "$setup_program" ] && [ -f "$iwad" ] ||
  fail "needs chocolate-doom and freedoom (scripts/install-deps.sh installs them)"
require_programs vantor vantor2 command.com vantor-setup

game="$e2e_tmp/game"
"$VANTOR_BIN_DIR/vantor-setup" "$game" >"$e2e_tmp/setup.log" ||
  fail "vantor-setup failed: $(cat "$e2e_tmp/setup.log")"
game=$(cd "$game" && pwd -P)  # as /proc tells a working directory
mkdir -p "$e2e_tmp/home"

cat >"$e2e_tmp/run.sh" <<'SCRIPT'
cd "$1" || exit 1
vantor
SCRIPT

# The process this test's S started: the one working in the game directory under that name.
setup_pid() {
  local proc
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/cwd" 2>/dev/null)" = "$game" ] || continue
    tr '\0' '\n' <"$proc/cmdline" 2>/dev/null | head -1 | grep -qxF "$setup_program" &&
      echo "${proc#/proc/}" && return 0
  done
  return 1
}
started=""
trap '[ -z "$started" ] || kill "$started" 2>/dev/null || true; e2e_cleanup' EXIT

e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" "HOME=$e2e_tmp/home" SDL_VIDEODRIVER=dummy \
  SDL_AUDIODRIVER=dummy -- "$e2e_tmp/run.sh" "$game"
wait_for_screen "Run Doom Setup" 20
e2e_keys s
for ((i = 0; i < 200; i++)); do
  started=$(setup_pid) && break
  sleep 0.1
done
[ -n "$started" ] || fail "the set-up program did not start within 20s"
words=$(tr '\0' '|' <"/proc/$started/cmdline")
[ "$words" = "$setup_program|-iwad|$iwad|" ] || fail "the set-up program got: $words"
kill "$started"
echo "ok: S started $words"
