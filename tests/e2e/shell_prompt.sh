#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# command.com without /C: the prompt on the normal screen, lines from a pipe and from a terminal
# in line mode, CD, EXIT, typed input a child left run before the user's own lines, and /C with
# no terminal at all.
source "$(dirname "$0")/engine_lib.bash"
require_programs command.com record_run

com="$VANTOR_BIN_DIR/command.com"
game="$e2e_tmp/My Game"
mkdir -p "$game/sub"
cd "$game"
export PATH="$VANTOR_BIN_DIR:$PATH" RECORD_FILE="$e2e_tmp/record.txt"

# Lines from a pipe, up to EXIT.
out=$(printf 'cd sub\ncd\nNOSUCH\r\n\r\nexit\ncd ..\n' | "$com" 2>&1)
[[ "$out" == *'\MY_G~XSZ>'* ]] || fail "no prompt in: $out"
[[ "$out" == *'\MY_G~XSZ\SUB'$'\n'* ]] || fail "CD did not tell the directory: $out"
[[ "$out" == *'Bad command or file name'* ]] || fail "unknown command not reported: $out"
prompts=$(grep -o 'SUB>' <<<"$out" | wc -l)
[ "$prompts" -eq 4 ] || fail "expected 4 prompts in SUB before EXIT, got $prompts: $out"

# The end of input ends it too, with status 0.
printf 'cd sub' | "$com" >/dev/null 2>&1 || fail "end of input gave status $?"

# A child leaves "CD SUB" and Enter: that line runs before the next line from the pipe.
out=$(printf 'record_run\ncd\n' | RECORD_LEAVE='CD SUB|' "$com" 2>&1)
[[ "$out" == *'MY_G~XSZ>CD SUB'* ]] || fail "typed input not shown as run: $out"
[[ "$out" == *'\MY_G~XSZ\SUB'$'\n'* ]] || fail "typed input not run before the pipe's line: $out"

# /C needs no terminal and ends with 0.
"$com" /C record_run one </dev/null >/dev/null 2>&1 || fail "/C gave status $?"
grep -qx 'arg=one' "$RECORD_FILE" || fail "/C did not run the program"

# A terminal in line mode: the user types, the terminal echoes, the prompt comes back.
e2e_start "PATH=$PATH" -- -c "cd \"\$1\" && \"\$2\"; echo interpreter-ended; sleep 30" _ "$game" "$com"
wait_for_screen 'MY_G~XSZ>' 10 || fail "no prompt in the terminal"
e2e_keys 'cd sub' Enter
wait_for_screen 'SUB>' 10 || fail "CD in the terminal did not move"
e2e_keys 'EXIT' Enter
wait_for_screen 'interpreter-ended' 10 || fail "EXIT did not end the interpreter"
echo "PASS ($e2e_name)"
