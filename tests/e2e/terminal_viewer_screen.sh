#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The viewer from the front-end in a real terminal (tmux): "I" runs list.com through
# command.com on the alternate screen the front-end keeps for it, so the user's own screen never
# shows between the front-end's last frame before the viewer and its first frame after it: the
# terminal receives no CSI ?1049l in between, only at the program's end.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2 command.com list.com make_wad

game="$e2e_tmp/game"
make_game_directory "$game"
e2e_start_recorded_vantor "$game"

wait_for_screen "Commands:" 20
e2e_keys i
wait_for_screen "Attack of the Sample Maps" 20
[ "$(e2e_format '#{alternate_on}')" = 1 ] || fail "the viewer is not on the alternate screen"
e2e_keys Escape
for ((i = 0; i < 200; i++)); do
  e2e_screen | grep -qF "Attack of the Sample Maps" || break
  sleep 0.1
done
wait_for_screen "Commands:" 20
e2e_keys Escape
e2e_stop_recording
[ "$(cat "$e2e_done")" = 0 ] || fail "vantor ended with status $(cat "$e2e_done")"

# Offsets in the recording of the first match of a fixed text, or of the last with "last".
offset_of() {
  local found
  found=$(grep -obaF -- "$1" "$e2e_recording" | cut -d: -f1) || fail "\"$(cat -v <<<"$1")\" never sent"
  if [ "${2:-}" = last ]; then tail -n 1 <<<"$found"; else head -n 1 <<<"$found"; fi
}
viewer=$(offset_of "Attack of the Sample Maps")
redrawn=$(offset_of "Commands:" last)
left=$(offset_of $'\e[?1049l')
[ "$(grep -obaF $'\e[?1049l' "$e2e_recording" | wc -l)" = 1 ] ||
  fail "the alternate screen was left more than once"
((redrawn > viewer)) || fail "the front-end did not draw its screen again after the viewer"
((left > redrawn)) || fail "the alternate screen was left before the front-end's first frame after the viewer"
echo "PASS"
