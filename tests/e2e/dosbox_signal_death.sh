#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A DOSBox run that a signal ends is told as any program's death is: one line naming DOSBox and
# the signal on stderr, and command.com's status 128 + n. A stand-in `dosbox` on PATH kills
# itself with each signal.
source "$(dirname "$0")/engine_lib.bash"
source "$(dirname "$0")/dosbox_lib.bash"
require_programs command.com

game="$e2e_tmp/game"
mkdir -p "$game" "$e2e_tmp/fake"
dos_program tailrec "$game/TAILREC.COM"
cat >"$e2e_tmp/fake/dosbox" <<'SCRIPT'
#!/usr/bin/env bash
kill -"$DEATH" $$
SCRIPT
chmod 755 "$e2e_tmp/fake/dosbox"

for death in SEGV:11 KILL:9 TERM:15; do
  name=${death%:*} number=${death#*:} status=0
  (cd "$game" && env DEATH="$name" PATH="$e2e_tmp/fake:$PATH" \
    timeout 30 "$VANTOR_BIN_DIR/command.com" /C TAILREC 2>"$e2e_tmp/errors") || status=$?
  [ "$status" -eq $((128 + number)) ] || fail "SIG$name: status $status"
  expected="\"$e2e_tmp/fake/dosbox\" ended by signal $number (SIG$name)"
  [ "$(cat "$e2e_tmp/errors")" = "$expected" ] || fail "SIG$name: $(cat "$e2e_tmp/errors")"
done
echo "ok"
