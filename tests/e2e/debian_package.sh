#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package: built from a copy of the tree, checked by lintian, unpacked into a scratch
# root; its vantor-setup sets up a game directory there and its vantor runs in it, "I" (LIST.COM
# found beside the installed programs) included, with nothing of the build on PATH.
source "$(dirname "$0")/engine_lib.bash"

for tool in dpkg-buildpackage dh lintian; do
  command -v "$tool" >/dev/null || fail "needs $tool (scripts/install-deps.sh installs it)"
done
require_programs make_wad

# The package builds `programs` alone and installs without building more (debian/rules), so it
# also shows that `cmake --install` works right after the README's first command, as long as
# that command builds `programs`.
sample="$VANTOR_SOURCE_DIR/scripts/run-sample.sh"
grep -qE '^cmake --build .* --target (.* )?programs( |$)' "$sample" ||
  fail "the first build of $sample does not build programs"

# Debug information and its package are left out (the hardening flags stay): nothing below looks
# at them, and they took a third of the build. The members stay xz, at dpkg's fastest level: the
# default level alone took three seconds.
TMPDIR=$e2e_tmp VANTOR_BUILD_JOBS=$(nproc) VANTOR_DEB_BUILD_OPTIONS=noautodbgsym \
  DEB_CFLAGS_STRIP=-g DEB_CXXFLAGS_STRIP=-g DPKG_DEB_COMPRESSOR_LEVEL=1 \
  "$VANTOR_SOURCE_DIR/scripts/build-deb.sh" "$e2e_tmp/out" >/dev/null ||
  fail "the package did not build"
deb=$(ls "$e2e_tmp"/out/vantor_*.deb)
# lintian takes seconds; it reads the package while the checks below run.
lintian --fail-on error "$deb" >"$e2e_tmp/lintian.log" 2>&1 &
lintian_run=$!

root="$e2e_tmp/root"
dpkg -x "$deb" "$root"
for program in "${installed_programs[@]}"; do
  [ -x "$root/usr/lib/vantor/$program" ] || fail "/usr/lib/vantor/$program is missing"
done
# The launcher's last place to look for command.com, for a replay from a plain shell.
grep -qaF /usr/lib/vantor/command.com "$root/usr/lib/vantor/vantor2" ||
  fail "the installed launcher does not name /usr/lib/vantor/command.com"
for link in vantor vantor-setup; do
  [ -L "$root/usr/games/$link" ] && [ "$(readlink "$root/usr/games/$link")" = "../lib/vantor/$link" ] ||
    fail "/usr/games/$link is not a link to /usr/lib/vantor/$link"
done
for page in vantor vantor-setup; do
  [ -f "$root/usr/share/man/man6/$page.6.gz" ] || fail "the man page $page(6) is missing"
done

game="$e2e_tmp/game"
"$root/usr/games/vantor-setup" "$game" >"$e2e_tmp/setup.log" ||
  fail "the installed vantor-setup failed: $(cat "$e2e_tmp/setup.log")"
# Installed new, with its stored list blank.
stub="$root/usr/lib/vantor/vantor2"
cmp -s "$game/DOOM.EXE" <(new_launcher "$stub") ||
  fail "DOOM.EXE is not the installed stub"
[ "$(readlink "$game/SERSETUP.EXE")" = "$(cd "$root/usr/lib/vantor" && pwd -P)/vantor-sersetup" ] ||
  fail "SERSETUP.EXE is not a link to the installed SerSetUp"
grep -qF "exec '$(cd "$root/usr/lib/vantor" && pwd -P)/vantor-engine' " "$game/DOOM_O.EXE" ||
  fail "DOOM_O.EXE does not exec the installed vantor-engine: $(cat "$game/DOOM_O.EXE")"

"$VANTOR_BIN_DIR/make_wad" "$game/INFO.WAD" --text "TITLE=info" >/dev/null
printf 'Shown by the installed LIST.COM\r\n' >"$game/INFO.TXT"
e2e_write_run_script
e2e_start "PATH=$root/usr/games:/usr/bin:/bin" -- "$e2e_tmp/run.sh" "$game"
wait_for_screen "INFO" 20
e2e_keys i
wait_for_screen "Shown by the installed LIST.COM" 20
e2e_keys Escape
wait_for_screen "Run Doom Setup" 20
# A replay from a plain shell, as after `apt install`: COMSPEC unset, nothing of ours on PATH, so
# the launcher falls back on the command.com installed with it. A private mount namespace shows
# the scratch root's /usr/lib/vantor at its real place, as the installed package would, without
# writing outside this test's directory.
if unshare -m --propagation private true 2>/dev/null; then
  replay="$e2e_tmp/replay"
  "$root/usr/games/vantor-setup" --engine "$VANTOR_BIN_DIR/record_run" "$replay" \
    >"$e2e_tmp/replay-setup.log" || fail "vantor-setup --engine: $(cat "$e2e_tmp/replay-setup.log")"
  env -u COMSPEC PATH=/usr/bin:/bin RECORD_FILE="$e2e_tmp/replay.record" SDL_VIDEODRIVER=dummy \
    unshare -m --propagation private bash -c \
    'mount -t overlay overlay -o "lowerdir=$1/usr/lib:/usr/lib" /usr/lib && cd "$2" &&
     exec ./DOOM.EXE -warp 1 1' replay "$root" "$replay" >"$e2e_tmp/replay.log" 2>&1 ||
    fail "./DOOM.EXE did not reach the engine: $(cat "$e2e_tmp/replay.log")"
  grep -q -- "-warp" "$e2e_tmp/replay.record" ||
    fail "the engine did not get -warp 1 1: $(cat "$e2e_tmp/replay.record" "$e2e_tmp/replay.log")"
else
  echo "skipped: the replay needs a private mount namespace (unshare -m)"
fi
wait "$lintian_run" || fail "lintian: $(cat "$e2e_tmp/lintian.log")"
echo "ok: $(basename "$deb") builds, passes lintian and runs from its scratch root"
