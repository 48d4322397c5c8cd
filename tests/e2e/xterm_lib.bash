# SPDX-License-Identifier: GPL-2.0-or-later
# What the tests in a stock xterm share: a display of their own and the front-end started in an
# xterm there. Sourced after engine_lib.bash.
for program in Xvfb xterm xdotool xwd; do
  command -v "$program" >/dev/null ||
    fail "$program is missing: scripts/install-deps.sh installs it"
done

x_pids=()
stop_x() {
  local pid
  for pid in "${x_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${x_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  e2e_cleanup
}
trap stop_x EXIT

# A display of its own on an abstract local socket only (no network, no socket or lock file
# outside the scratch directory); Xvfb names the free number it took.
Xvfb -displayfd 3 -nolisten tcp -nolisten unix -nolock -screen 0 1024x768x24 \
  3>"$e2e_tmp/display" 2>"$e2e_tmp/xvfb.log" &
x_pids+=($!)
for ((i = 0; i < 100; i++)); do
  [ -s "$e2e_tmp/display" ] && break
  sleep 0.1
done
[ -s "$e2e_tmp/display" ] || fail "Xvfb did not start: $(cat "$e2e_tmp/xvfb.log")"
export DISPLAY=":$(head -n 1 "$e2e_tmp/display")"

# Starts the front-end in GAME in an 80x25 xterm with default resources, with NAME=VALUE...
# (env's options and assignments) for its environment, and waits until it holds the terminal; $done_file then gets its
# exit status: xterm_vantor GAME NAME=VALUE...
xterm_vantor() {
  local game=$1
  shift
  cat >"$e2e_tmp/run.sh" <<'EOS'
cd "$1" || exit 1
export PATH="$3:$PATH"
bash -c 'echo $$ >"$0.pid"; exec vantor' "$2"
echo "$?" >"$2"
EOS
  done_file="$e2e_tmp/done"
  rm -f "$done_file" "$done_file.pid"
  env "$@" LC_ALL=C.UTF-8 xterm -geometry 80x25+0+0 -e bash "$e2e_tmp/run.sh" "$game" \
    "$done_file" "$VANTOR_BIN_DIR" 2>"$e2e_tmp/xterm.log" &
  x_pids+=($!)
  wait_for_file "$done_file.pid" 20
  # The front-end holds the terminal once its modes are raw; its first frame follows at once.
  local terminal i
  terminal=$(readlink "/proc/$(cat "$done_file.pid")/fd/0")
  for ((i = 0; i < 200; i++)); do
    stty -F "$terminal" -a 2>/dev/null | grep -q -- '-icanon' && break
    sleep 0.1
  done
  stty -F "$terminal" -a | grep -q -- '-icanon' || fail "the front-end never took the terminal"
}

# Gives the xterm window the keyboard; its id in $window.
focus_xterm() {
  window=$(timeout 10 xdotool search --sync --onlyvisible --class xterm | tail -n 1)
  [ -n "$window" ] || fail "no xterm window"
  xdotool mousemove --window "$window" 100 100
  timeout 10 xdotool windowfocus --sync "$window" || fail "the xterm window took no focus"
}
