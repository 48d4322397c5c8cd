#!/usr/bin/env bash
# What the platform hands DOSBox, seen by a stand-in `dosbox` on PATH that records it: the
# user's configuration read first (only where there is one, and never changed) and ours after,
# SDL's dummy video driver only without a display, the links on D: to the right files, and the
# per-run directory gone once DOSBox has ended.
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
[ "$(cat "$record/env")" = "video=dummy" ] || fail "without a display: $(cat "$record/env")"
[ "$(head -1 "$record/args")" = "-conf" ] || fail "-userconf without a user's configuration"
[ "$(cat "$record/c")" = "$game" ] || fail "C: is $(cat "$record/c")"
# The long host name, as a word, names the entry too; it reaches the program as its link on D:.
pattern='^C:\\TAILREC\.COM -file D:\\(A-LO~[^ ]*\.WAD) ATTACK\.WAD$'
[[ $(grep '^C:' "$record/conf") =~ $pattern ]] || fail "the command line: $(cat "$record/conf")"
[ "$(cat "$record/links")" = "${BASH_REMATCH[1]} -> $game/a-long-host-name.wad" ] ||
  fail "the links on D: $(cat "$record/links")"
echo "ok: no display"

run_stand_in DISPLAY=:99
[ "$(cat "$record/env")" = "video=unset" ] || fail "with a display: $(cat "$record/env")"
echo "ok: a display"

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
