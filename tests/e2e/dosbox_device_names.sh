#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Host files that DOSBox would take for something else: files named as DOS devices (in any letter
# case, with an extension) and a valid name of DOSBox's own short-name form beside the long name
# DOSBox would give that short name to. The probe, run in DOSBox, must read each file's own bytes.
source "$(dirname "$0")/engine_lib.bash"
source "$(dirname "$0")/dosbox_lib.bash"
require_programs command.com

game="$e2e_tmp/game"
mkdir -p "$game"
dos_program probe "$game/PROBE.COM"
names=(con.wad nul.wad com1.wad Aux.Wad LPT2.TXT clock\$.wad xyloph~1.wad xylophone-long.wad)
for name in "${names[@]}"; do
  printf '%-8.8s' "${name//[^a-zA-Z0-9]/}" >"$game/$name"
done

# A device read would hang (CON) or read nothing (NUL): the run is bounded.
(cd "$game" && SDL_VIDEODRIVER=dummy timeout 60 "$VANTOR_BIN_DIR/command.com" /C PROBE "${names[@]}") ||
  fail "the probe's run ended with status $?"
read -r -a words <"$game/TAIL.TXT" || true  # the tail has no line end
[ "${#words[@]}" -eq "${#names[@]}" ] || fail "the probe got the tail \"$(cat "$game/TAIL.TXT")\""
expected=""
for i in "${!names[@]}"; do
  expected+="${words[$i]}=$(cat "$game/${names[$i]}")"$'\n'
done
heads=$(tr -d '\r' <"$game/HEADS.TXT")
[ "$heads" = "${expected%$'\n'}" ] || fail "the probe read:
$heads
and not:
$expected"
no_run_directory_left
echo "ok: ${words[*]}"
