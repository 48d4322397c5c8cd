#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# What the platform hands DOSBox, seen by a stand-in `dosbox` on PATH that records it: the
# user's configuration read first (only where there is one, and never changed) and ours after,
# the user's own SDL video driver, no start at all without a display, the links on D: to the
# right files, and the per-run directory gone once DOSBox has ended.
source "$(dirname "$0")/engine_lib.bash"
source "$(dirname "$0")/dosbox_lib.bash"
require_programs command.com

game="$e2e_tmp/game" record="$e2e_tmp/record"
mkdir -p "$game" "$e2e_tmp/fake"
dos_program tailrec "$game/TAILREC.COM"
echo 'PWAD long' >"$game/a-long-host-name.wad"
cat >"$e2e_tmp/fake/dosbox" <<'SCRIPT'
#!/usr/bin/env bash
record=$RECORD_DIR
printf '%s\n' "$@" >"$record/args"
printf '%s\n' "video=${SDL_VIDEODRIVER-unset}" >"$record/env"
conf=${*: -1}
cp "$conf" "$record/conf"
for link in "$(dirname "$conf")"/D/*; do
  [ -e "$link" ] && printf '%s -> %s\n' "${link##*/}" "$(readlink "$link")"
done >"$record/links"
readlink "$(dirname "$conf")/C" >"$record/c"
SCRIPT
chmod 755 "$e2e_tmp/fake/dosbox"

# Runs TAILREC through command.com with the stand-in; NAME=VALUE pairs go into its environment.
run_stand_in() {
  rm -rf "$record" && mkdir -p "$record"
  (cd "$game" && env "$@" PATH="$e2e_tmp/fake:$PATH" RECORD_DIR="$record" \
    timeout 30 "$VANTOR_BIN_DIR/command.com" /C TAILREC -file a-long-host-name.wad ATTACK.WAD) ||
    fail "command.com failed"
  [ -f "$record/args" ] || fail "the stand-in dosbox was not started"
  no_run_directory_left
}

run_stand_in SDL_VIDEODRIVER=x11
[ "$(cat "$record/env")" = "video=x11" ] || fail "the user's driver: $(cat "$record/env")"
[ "$(head -1 "$record/args")" = "-conf" ] || fail "-userconf without a user's configuration"
[ "$(cat "$record/c")" = "$game" ] || fail "C: is $(cat "$record/c")"
# The long host name, as a word, names the entry too; it reaches the program as its link on D:.
pattern='^C:\\TAILREC\.COM -file D:\\(A-LO~[^ ]*\.WAD) ATTACK\.WAD$'
[[ $(grep '^C:' "$record/conf") =~ $pattern ]] || fail "the command line: $(cat "$record/conf")"
[ "$(cat "$record/links")" = "${BASH_REMATCH[1]} -> $game/a-long-host-name.wad" ] ||
  fail "the links on D: $(cat "$record/links")"
echo "ok: the user's video driver"

for display in DISPLAY=:99 WAYLAND_DISPLAY=wayland-0; do
  run_stand_in -u SDL_VIDEODRIVER "$display"
  [ "$(cat "$record/env")" = "video=unset" ] || fail "with $display: $(cat "$record/env")"
done
echo "ok: a display"

# Neither a display nor a driver chosen, and no console: one line, and DOSBox never starts.
rm -rf "$record" && mkdir -p "$record"
status=0
(cd "$game" && env -u SDL_VIDEODRIVER PATH="$e2e_tmp/fake:$PATH" RECORD_DIR="$record" \
  timeout 30 "$VANTOR_BIN_DIR/command.com" /C TAILREC x </dev/null >"$e2e_tmp/out" 2>&1) ||
  status=$?
grep -qxF "No display for the game: run it in a desktop session, or on a Linux console" \
  "$e2e_tmp/out" || fail "no display: $(cat "$e2e_tmp/out")"
[ ! -f "$record/args" ] || fail "DOSBox was started without a display"
no_run_directory_left
echo "ok: no display (status $status)"

# Another version's file only: DOSBox would write a default file of its own beside it.
mkdir -p "$HOME/.dosbox"
printf '[cpu]\ncycles=max\n' >"$HOME/.dosbox/dosbox-0.74.conf"
run_stand_in
[ "$(head -1 "$record/args")" = "-conf" ] || fail "-userconf with another version's file only"
echo "ok: another version's configuration left alone"

mv "$HOME/.dosbox/dosbox-0.74.conf" "$HOME/.dosbox/dosbox-0.74-3.conf"
before=$(sha256sum <"$HOME/.dosbox/dosbox-0.74-3.conf")
run_stand_in
[ "$(head -2 "$record/args" | tr '\n' ' ')" = "-userconf -conf " ] ||
  fail "the configurations: $(cat "$record/args")"
[ "$(sha256sum <"$HOME/.dosbox/dosbox-0.74-3.conf")" = "$before" ] ||
  fail "the user's configuration was changed"
echo "ok: the user's configuration first"
