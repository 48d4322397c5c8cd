#!/usr/bin/env bash
# list.com in a real terminal (tmux): a text full of terminal escapes shows as glyphs and
# changes nothing of the terminal; PgDn and End page through it; Q leaves with the terminal
# restored; a missing file gives its one line until a key.
set -euo pipefail
bin="${VANTOR_BIN_DIR:?}"
work="$(mktemp -d)"
socket="vantor-terminal-list-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
export TERM=xterm-256color

t() { tmux -L "$socket" "$@"; }
screen() { t capture-pane -p -t e2e; }
fail() { echo "FAIL: $*"; echo "--- screen ---"; screen; exit 1; }
wait_for() {  # pattern
  for _ in $(seq 100); do screen | grep -q -- "$1" && return 0; sleep 0.1; done
  fail "timed out waiting for '$1'"
}
alternate() { t display-message -p -t e2e '#{alternate_on}'; }

{
  printf '\033]2;owned\007\033[2J\033[31mred\033[0m\ttab\n'
  for i in $(seq 2 100); do echo "line $i"; done
} > "$work/evil.txt"

t -f /dev/null new-session -d -s e2e -x 90 -y 30 "env -i TERM=$TERM PATH=$PATH bash --norc --noprofile"
t send-keys -t e2e "PS1='READY> '" Enter
wait_for 'READY>'
title="$(t display-message -p -t e2e '#{pane_title}')"
t send-keys -t e2e "$bin/list.com $work/evil.txt; echo status=\$?" Enter
wait_for 'rows 1-24 of 100'
[ "$(alternate)" = 1 ] || fail "not on the alternate screen"
screen | head -n 1 | grep -q '^←\]2;owned•←\[2J←\[31mred←\[0m      tab' || fail "escapes not shown as glyphs"
[ "$(t display-message -p -t e2e '#{pane_title}')" = "$title" ] || fail "the file changed the title"
t send-keys -t e2e PageDown
wait_for 'rows 25-48 of 100'
screen | head -n 1 | grep -q '^line 25' || fail "PgDn did not page"
t send-keys -t e2e End
wait_for 'rows 77-100 of 100'
t send-keys -t e2e q
wait_for 'status=0'
[ "$(alternate)" = 0 ] || fail "alternate screen still on"

t send-keys -t e2e "$bin/list.com $work/missing.txt; echo status=\$?" Enter
wait_for "LIST: $work/missing.txt not found"
t send-keys -t e2e x
wait_for 'status=0'
echo "PASS"
