#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# One batch file run by DOSBox's own shell and by command.com: the same lines. It holds what
# a batch file's echo is made of: ECHO. and ECHO.TEXT, code page 437's upper half, a tab, a Ctrl-Z
# and a byte 1 inside lines (the lines after them still run), lines of blanks, ECHO on and off.
source "$(dirname "$0")/engine_lib.bash"
source "$(dirname "$0")/dosbox_lib.bash"
require_programs command.com

game="$e2e_tmp/game"
mkdir -p "$game"
printf '%b' '@echo off\r\necho.\r\necho.Dot\r\necho caf\x82 \xb0\xb1\xb2\xdb\xff!\r\n' \
  'echo a\tb\r\necho a\rb\r\r\necho x\x1ay\r\necho p\x01q\r\necho still here\r\necho on\r\n   \r\n\t\r\n\r\n' \
  'echo caf\x82 \xdb\r\nrem x\x1ay\r\necho. x\r\n@echo off\r\necho last\r\n' >"$game/ECHOES.BAT"

cat >"$e2e_tmp/dosbox.conf" <<CONF
[autoexec]
mount c "$game"
c:
command /c ECHOES.BAT >DOSBOX.TXT
exit
CONF
SDL_VIDEODRIVER=dummy timeout 60 dosbox -conf "$e2e_tmp/dosbox.conf" >/dev/null 2>&1 || fail "DOSBox ended with status $?"
[ -s "$game/DOSBOX.TXT" ] || fail "DOSBox's shell wrote nothing"
dosbox_lines=$(tr -d '\r' <"$game/DOSBOX.TXT" | iconv -f CP437 -t UTF-8)

# Our prompt shows the current directory as our drive C: names it; DOSBox's shows C:\.
ours=$(cd "$game" && timeout 20 "$VANTOR_BIN_DIR/command.com" /C ECHOES.BAT) ||
  fail "command.com ended with status $?"
prompt=$(cd "$game" && "$VANTOR_BIN_DIR/command.com" /C CD)
our_lines=${ours//"$prompt>"/"C:\\>"}

[ "$our_lines" = "$dosbox_lines" ] ||
  fail "the lines differ:$(diff <(echo "$dosbox_lines") <(echo "$our_lines") | sed 's/^/  /')"
echo "ok: $(wc -l <<<"$our_lines") lines as DOSBox's shell shows them"
