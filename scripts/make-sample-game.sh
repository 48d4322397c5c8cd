#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Makes a ready game directory from the built programs:
#
#   scripts/make-sample-game.sh [BUILD_DIR [TARGET_DIR]]     (defaults: build, BUILD_DIR/sample-game)
#
# It holds the stub installed as DOOM.EXE (a copy, writable, since the front-end writes the slot
# names into it), a few small PWADs of our own with information files for some, one long-named
# and one lower-case PWAD to show DOS names, and DOOM_O.EXE: a launcher for chocolate-doom with
# Freedoom when both are installed, else a stand-in. SETUP.EXE and SERSETUP.EXE are stand-ins.
# A stand-in shows the command line it received and waits for a key. VANTOR.CFG and the slot
# names a user chose survive a re-run; everything else is made afresh.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(realpath -m "${1:-$source_dir/build}")
target=$(realpath -m "${2:-$build_dir/sample-game}")
bin="$build_dir/bin"
engine=${VANTOR_ENGINE:-/usr/games/chocolate-doom}
iwad=${VANTOR_IWAD:-/usr/share/games/doom/freedoom1.wad}

case "$target/" in
  "$source_dir"/build*/*) ;;
  "$source_dir"/*) echo "make-sample-game: $target lies in the source tree; use a build folder" >&2
                   exit 1 ;;
esac
for program in vantor vantor2 command.com list.com make_wad; do
  if [ ! -x "$bin/$program" ]; then
    echo "make-sample-game: $bin/$program is missing; build first (cmake --build --preset dev)" >&2
    exit 1
  fi
done
mkdir -p "$target"

# The stub is copied, never linked: the front-end writes into it. A newer build replaces it.
if [ ! -f "$target/DOOM.EXE" ] || [ "$bin/vantor2" -nt "$target/DOOM.EXE" ]; then
  rm -f "$target/DOOM.EXE"
  cp "$bin/vantor2" "$target/DOOM.EXE"
fi
chmod u+rwx "$target/DOOM.EXE"

wad() { "$bin/make_wad" "$target/$1" --text "TITLE=$2" --demo VTDEMO; }
wad ATTACK.WAD "Attack of the Sample Maps"
wad CASTLE.WAD "Castle Gray"
wad SPEED.WAD "Speed runs, no information file"
wad eviternity-demo.wad "A long host name, shown by its DOS alias"
wad lowfeet.wad "A lower-case host name"
# The launcher as built names SAMPLE01.WAD in its first slot; here it is, so that R starts at once.
wad SAMPLE01.WAD "The PWAD in the first slot of the launcher as built"

info() { printf '%s\r\n' "${@:2}" > "$target/$1"; }
info ATTACK.TXT "ATTACK.WAD - Attack of the Sample Maps" "" \
  "A small PWAD made for trying the front-end." "Put it into a slot with Space, then press R."
info CASTLE.TXT "CASTLE.WAD - Castle Gray" "" "Three rooms and a courtyard." \
  "Best played on skill 3 from E1M1."
info eviternity-demo.txt "EVIT~LVE.WAD - eviternity-demo.wad" "" \
  "Its host name is too long for DOS, so it is listed under its alias;" \
  "this file shares the alias and is found as its information file."

# A stand-in prints every word quoted (%q), so no control byte of a name reaches the terminal.
stand_in_body() {
  cat <<'EOF'
printf '%s was started with %d argument(s):\n' "${0##*/}" "$#"
for word in "$@"; do printf '  %q\n' "$word"; done
read -rsn1 -p 'Press a key to go back.' || true
echo
EOF
}
stand_in() {
  {
    echo '#!/usr/bin/env bash'
    echo '# A stand-in: shows the command line it received and waits for a key.'
    stand_in_body
  } >"$target/$1"
  chmod 755 "$target/$1"
}
stand_in SETUP.EXE
stand_in SERSETUP.EXE

# The engine wrapper passes its words on unchanged. Without a graphical display (or the Linux
# console) the engine would run unseen, so the stand-in shows the command line instead.
if [ -x "$engine" ] && [ -f "$iwad" ]; then
  {
    echo '#!/usr/bin/env bash'
    echo '# DOOM_O.EXE: the real engine with the Freedoom IWAD, every word passed on unchanged.'
    echo 'if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ "${TERM:-}" = linux ]; then'
    printf '  exec %q -iwad %q "$@"\n' "$engine" "$iwad"
    echo 'fi'
    echo 'echo "No graphical display for the engine; this is the command line it would get."'
    stand_in_body
  } >"$target/DOOM_O.EXE"
  chmod 755 "$target/DOOM_O.EXE"
else
  stand_in DOOM_O.EXE
fi
echo "Sample game directory: $target"
