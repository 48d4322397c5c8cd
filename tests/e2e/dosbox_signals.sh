#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A DOS program that never ends (HANG.COM) in DOSBox while its starter, command.com, is
# signalled. SIGINT and SIGQUIT are DOSBox's alone. SIGTERM and SIGHUP go on to DOSBox: the
# starter waits for it, removes its run directory and ends by the signal. After a SIGKILL DOSBox
# dies with its starter and the next command.com removes the run directory, and only stale
# directories of ours: one of a running starter stays, and no link in a stale one is followed.
source "$(dirname "$0")/engine_lib.bash"
source "$(dirname "$0")/dosbox_lib.bash"
require_programs command.com

starter="" dosbox=""
# A failure must not leave the programs it started behind.
trap '[ -z "$starter" ] || kill -KILL $starter $dosbox 2>/dev/null || true; e2e_cleanup' EXIT

game="$e2e_tmp/game"
mkdir -p "$game"
dos_program hang "$game/HANG.COM"

# Starts HANG.COM through command.com, with SIGINT and SIGQUIT as a terminal would give them
# (a background job of a script has both ignored); sets starter and dosbox to their pids.
start_hang() {
  (cd "$game" && exec env --default-signal=INT,QUIT SDL_VIDEODRIVER=dummy \
    "$VANTOR_BIN_DIR/command.com" /C HANG) &
  starter=$!
  local i
  for ((i = 0; i < 300; i++)); do
    dosbox=$(pgrep -P "$starter" -x dosbox || true)
    [ -n "$dosbox" ] && [ -n "$(run_directories)" ] && return 0
    sleep 0.1
  done
  fail "DOSBox never started under command.com"
}

# The run directory of the starter, named with its pid.
run_directories() {
  find "$TMPDIR" -maxdepth 1 -name "vantor-dosbox-$starter-*"
}

# Waits for pid to end: gone PID WHAT
gone() {
  local i
  for ((i = 0; i < 100; i++)); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "$2 is still running"
}

for signal in TERM HUP; do
  start_hang
  kill -INT "$starter"
  kill -QUIT "$starter"
  sleep 0.5
  kill -0 "$starter" 2>/dev/null || fail "SIGINT or SIGQUIT ended command.com"
  kill -0 "$dosbox" 2>/dev/null || fail "SIGINT or SIGQUIT to command.com ended DOSBox"
  kill -"$signal" "$starter"
  status=0
  timeout 30 tail --pid="$starter" -f /dev/null || fail "SIG$signal: command.com did not end"
  wait "$starter" || status=$?
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] ||
    fail "SIG$signal: command.com ended with status $status"
  gone "$dosbox" "SIG$signal: DOSBox"
  no_run_directory_left
  echo "ok: SIG$signal passed on, DOSBox and its run directory gone"
done

start_hang
kill -KILL "$starter"
wait "$starter" || true
gone "$dosbox" "SIGKILL: DOSBox"
[ -n "$(run_directories)" ] || fail "SIGKILL: the run directory was removed by nobody"

# A stale directory holding links out, one of a running starter (this script), a link named as
# a stale directory: only the stale directory goes, and nothing its links reach.
outside="$e2e_tmp/outside"
mkdir -p "$outside/dir"
echo kept >"$outside/dir/file"
echo kept >"$outside/file"
true &
dead=$!
wait "$dead"
mkdir -p "$TMPDIR/vantor-dosbox-$dead-stale1/D" "$TMPDIR/vantor-dosbox-$$-alive1"
ln -s "$outside/dir" "$TMPDIR/vantor-dosbox-$dead-stale1/C"
ln -s "$outside/file" "$TMPDIR/vantor-dosbox-$dead-stale1/D/FILE"
ln -s "$outside/dir" "$TMPDIR/vantor-dosbox-$dead-link1"
(cd "$game" && "$VANTOR_BIN_DIR/command.com" /C REM) || fail "the next command.com failed"
[ -z "$(run_directories)" ] || fail "SIGKILL: the next command.com left $(run_directories)"
[ ! -e "$TMPDIR/vantor-dosbox-$dead-stale1" ] || fail "a stale run directory was left"
[ -d "$TMPDIR/vantor-dosbox-$$-alive1" ] || fail "a running starter's directory was removed"
[ "$(cat "$outside/dir/file" "$outside/file")" = $'kept\nkept' ] || fail "a link was followed"
[ -L "$TMPDIR/vantor-dosbox-$dead-link1" ] || fail "a link in the temporary directory was taken"
echo "ok: SIGKILL: DOSBox died with command.com, the next one removed the stale run directory"
