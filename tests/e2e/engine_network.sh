#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A two-player game on the loopback address: two game directories set up by vantor-setup, two
# front-ends in tmux, network entry 1 left at "Call Player: No" in one and set to "Call Player:
# Yes" with 127.0.0.1 in "Stored ##" in the other, then T in both. The batch file runs our
# SerSetUp, which starts DOOM (the stub) with chocolate-doom's private server game; both engines
# run headless and must show the same two-player game with the slot's PWAD added.
source "$(dirname "$0")/engine_lib.bash"

[ -x /usr/games/chocolate-doom ] && [ -f /usr/share/games/doom/freedoom1.wad ] ||
  fail "needs chocolate-doom and freedoom (scripts/install-deps.sh installs them)"
require_programs vantor vantor2 command.com vantor-setup vantor-sersetup make_wad

for player in 1 2; do
  game="$e2e_tmp/game$player"
  "$VANTOR_BIN_DIR/vantor-setup" "$game" >"$e2e_tmp/setup$player.log" ||
    fail "vantor-setup failed: $(cat "$e2e_tmp/setup$player.log")"
  "$VANTOR_BIN_DIR/make_wad" "$game/NETMAP.WAD" --text "TITLE=Both players load it" >/dev/null
  mkdir -p "$e2e_tmp/home$player/.local/share/chocolate-doom"
  echo 'show_endoom 0' >"$e2e_tmp/home$player/.local/share/chocolate-doom/chocolate-doom.cfg"
done

e2e_write_run_script

# Every process still working in a game directory is one this test started.
real_tmp=$(cd "$e2e_tmp" && pwd -P)  # as /proc tells a working directory
end_games() {
  local proc dir
  for proc in /proc/[0-9]*; do
    dir=$(readlink "$proc/cwd" 2>/dev/null) || continue
    case "$dir" in "$real_tmp"/game[12]) kill "${proc#/proc/}" 2>/dev/null || true ;; esac
  done
}
trap 'end_games; e2e_cleanup' EXIT

player_env() {
  echo "PATH=$VANTOR_BIN_DIR:$PATH" "HOME=$e2e_tmp/home$1" SDL_VIDEODRIVER=dummy \
    SDL_AUDIODRIVER=dummy
}
# The second player's window on the same tmux server, and its keys and screen with history.
second_start() {
  # shellcheck disable=SC2046 # the pairs are words of their own
  tmux -L "$e2e_socket" new-session -d -s second -x 80 -y 25 env $(player_env 2) bash \
    "$e2e_tmp/run.sh" "$e2e_tmp/game2"
}
second_keys() { tmux -L "$e2e_socket" send-keys -t second "$@"; }
history_of() { tmux -L "$e2e_socket" capture-pane -p -S -3000 -t "$1"; }
wait_in_history() {
  local session=$1 text=$2 seconds=$3 i
  for ((i = 0; i < seconds * 10; i++)); do
    if history_of "$session" 2>/dev/null | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "--- $session:" >&2
  history_of "$session" >&2 || true
  fail "\"$text\" did not appear in the $session window within ${seconds}s"
}

# shellcheck disable=SC2046
e2e_start $(player_env 1) -- "$e2e_tmp/run.sh" "$e2e_tmp/game1"
wait_for_screen "NETMAP" 20
e2e_keys Space t
wait_in_history e2e "hosting the game on UDP port 2342" 20
# The second player dials only once the server is up and the host has joined it.
wait_in_history e2e "Connected to local server" 60

second_start
wait_in_history second "NETMAP" 20
second_keys Space 1 Down Down Down Enter Down Enter
second_keys -l 127.0.0.1
second_keys Enter Escape
wait_in_history second "B:14.4K DT 127" 10  # the summary holds 18 characters
second_keys t

wait_in_history e2e "player 1 of 2" 60
wait_in_history second "player 2 of 2" 60
for session in e2e second; do
  history_of "$session" | grep -qxF " adding NETMAP.WAD" ||
    fail "the $session engine did not add NETMAP.WAD: $(history_of "$session")"
  history_of "$session" | grep -qF "ignored: a network game has no serial port or baud rate" ||
    fail "the $session SerSetUp did not name what it ignores"
done
history_of second | grep -qF "joining the game at 127.0.0.1" || fail "the second did not dial"
echo "ok: both engines in one two-player game with NETMAP.WAD"
