#!/usr/bin/env bash
# The terminal device in a real terminal (tmux): a small program draws a box in colours on the
# alternate screen; after a stop and a continue it is drawn again; after it ends the user's
# screen, the terminal modes and the shell prompt are back, with the program's closing line.
set -euo pipefail
bin="${VANTOR_BIN_DIR:?}"
work="$(mktemp -d)"
socket="vantor-terminal-box-$$"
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

t -f /dev/null new-session -d -s e2e -x 100 -y 30 "env -i TERM=$TERM PATH=$PATH bash --norc --noprofile"
t send-keys -t e2e "PS1='READY> '; stty -g > $work/before" Enter
wait_for 'READY>'
t send-keys -t e2e "clear; echo user-screen; $bin/terminal_box" Enter
wait_for 'BOX DEMO'
[ "$(alternate)" = 1 ] || fail "not on the alternate screen"
screen | grep -q '╔═══' || fail "no box corner"
screen | grep -q 'Press a key' || fail "no text in the box"
t capture-pane -p -e -t e2e | grep -q $'\e\\[45m' || fail "no magenta border"

# A stop gives the terminal back; fg takes it again and redraws the box.
program="$(pgrep -P "$(t display-message -p -t e2e '#{pane_pid}')" -x terminal_box)"
kill -TSTP "$program"
wait_for 'Stopped'
[ "$(alternate)" = 0 ] || fail "still on the alternate screen while stopped"
t send-keys -t e2e "fg; echo status=\$?" Enter
wait_for 'BOX DEMO'
[ "$(alternate)" = 1 ] || fail "not back on the alternate screen after fg"

t send-keys -t e2e Escape
wait_for 'status=0'
[ "$(alternate)" = 0 ] || fail "alternate screen still on after the end"
screen | grep -q 'user-screen' || fail "the user's screen is not back"
screen | grep -q 'terminal_box: key 011B' || fail "closing line not carried"
[ "$(t display-message -p -t e2e '#{cursor_flag}')" = 1 ] || fail "cursor left hidden"
t send-keys -t e2e "stty -g > $work/after; echo saved" Enter
wait_for 'saved'
cmp -s "$work/before" "$work/after" || fail "terminal modes not restored"
screen | grep -v '^$' | tail -n 1 | grep -q '^READY>' || fail "no shell prompt"
echo "PASS"
