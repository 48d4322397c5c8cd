#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Starting a DOS program in DOSBox, side by side in one run:
#  - command.com starting a host program that does nothing (the anchor: the platform's start);
#  - command.com starting a DOS program with a stand-in "dosbox" that does nothing: everything
#    the platform adds for a DOS program (its first bytes read, the names, the per-run directory
#    with links and configuration, removed afterwards);
#  - DOSBox started directly on a configuration that runs the same DOS program and exits, and
#    the same through command.com: DOSBox's own start-up beside the platform's part.
# Usage: tests/benchmarks/dosbox_start.sh [bin directory, default build/bin] [runs, default 10]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:-${VANTOR_BIN_DIR:-build/bin}}")
runs=${2:-10}
fast_runs=$((runs * 20))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

game="$work/game"
mkdir -p "$game" "$work/fake" "$work/home" "$work/tmp"
nasm -f bin -i "$here/../e2e/dos/" -o "$game/TAILREC.COM" "$here/../e2e/dos/tailrec.asm"
cp "$(type -P true)" "$game/NOTHING"
cp "$(type -P true)" "$work/fake/dosbox"
"$bin/make_wad" "$game/SAMPLE01.WAD"
"$bin/make_wad" "$game/a-long-host-name.wad"
cat >"$work/direct.conf" <<CONF
[autoexec]
mount c "$game"
c:
TAILREC.COM -file SAMPLE01.WAD
exit
CONF

source "$here/paired.bash"

cd "$game"
unset DISPLAY COMSPEC
export HOME="$work/home" TMPDIR="$work/tmp" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
host=() platform=() linked=() direct=() through=()
for ((i = 0; i < fast_runs; i++)); do
  host+=("$(once_us "$bin/command.com" /C NOTHING -file SAMPLE01.WAD)")
  platform+=("$(PATH="$work/fake:$PATH" once_us "$bin/command.com" /C TAILREC -file SAMPLE01.WAD)")
  linked+=("$(PATH="$work/fake:$PATH" once_us "$bin/command.com" /C TAILREC -file a-long-host-name.wad)")
done
for ((i = 0; i < runs; i++)); do
  direct+=("$(once_us dosbox -conf "$work/direct.conf")")
  through+=("$(once_us "$bin/command.com" /C TAILREC -file SAMPLE01.WAD)")
done
cd - >/dev/null

echo "== starting a DOS program (median of $fast_runs interleaved rounds, DOSBox $runs rounds)"
printf '%-52s %10s\n' "path" "us/start"
printf '%-52s %10s\n' "command.com /C host program (anchor)" "$(median_of host)"
printf '%-52s %10s\n' "command.com /C DOS program, stand-in dosbox" "$(median_of platform)"
printf '%-52s %10s\n' "  the same with a long-named PWAD linked on D:" "$(median_of linked)"
printf '%-52s %10s\n' "dosbox -conf (DOSBox alone)" "$(median_of direct)"
printf '%-52s %10s\n' "command.com /C DOS program in DOSBox" "$(median_of through)"
echo "platform's part for a DOS program: $(paired_difference platform host) us over the anchor" \
  "(ratio $(paired_ratio platform host)); a linked PWAD adds $(paired_difference linked platform) us;" \
  "through command.com / DOSBox alone: $(paired_ratio through direct)"
