#!/usr/bin/env bash
# Alt-N in a stock xterm (Debian's, default resources) under Xvfb: xterm sends Alt with a letter
# as an 8-bit character unless asked for an Esc prefix, which the front-end does while it holds
# the terminal. The keys are typed through the X server (XTEST) into the focused xterm window,
# since xterm ignores events sent to a window. Alt-N opens the normal settings panel, shown by
# the change it makes: Up to the last row, Enter to switch Sound off, Esc to close it, Esc to
# end, and VANTOR.CFG differs from the defaults in that byte alone.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2 command.com make_wad
for program in Xvfb xterm xdotool; do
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

game="$e2e_tmp/game"
make_game_directory "$game"
cat >"$e2e_tmp/run.sh" <<'EOS'
cd "$1" || exit 1
export PATH="$3:$PATH"
bash -c 'echo $$ >"$0.pid"; exec vantor' "$2"
echo "$?" >"$2"
EOS
done_file="$e2e_tmp/done"
LC_ALL=C.UTF-8 xterm -geometry 80x25+0+0 -e bash "$e2e_tmp/run.sh" "$game" "$done_file" \
  "$VANTOR_BIN_DIR" 2>"$e2e_tmp/xterm.log" &
x_pids+=($!)
wait_for_file "$done_file.pid" 20

# The front-end holds the terminal once its modes are raw; its first frame follows at once.
terminal=$(readlink "/proc/$(cat "$done_file.pid")/fd/0")
for ((i = 0; i < 200; i++)); do
  stty -F "$terminal" -a 2>/dev/null | grep -q -- '-icanon' && break
  sleep 0.1
done
stty -F "$terminal" -a | grep -q -- '-icanon' || fail "the front-end never took the terminal"
wait_for_file "$game/VANTOR.CFG" 10
cp "$game/VANTOR.CFG" "$e2e_tmp/config-before"
sleep 1

window=$(timeout 10 xdotool search --sync --onlyvisible --class xterm | head -n 1)
[ -n "$window" ] || fail "no xterm window"
xdotool mousemove --window "$window" 100 100
timeout 10 xdotool windowfocus --sync "$window" || fail "the xterm window took no focus"
xdotool key --delay 300 alt+n Up Return Escape
sleep 0.5
xdotool key Escape
wait_for_file "$done_file" 20
[ "$(cat "$done_file")" = 0 ] || fail "vantor ended with status $(cat "$done_file")"

# cmp names the differing byte 1-based, its values in octal: Sound at offset 130, 1 to 0.
changes=$(cmp -l "$e2e_tmp/config-before" "$game/VANTOR.CFG" | tr -s ' ' | sed 's/^ //' || true)
[ "$changes" = "131 1 0" ] ||
  fail "VANTOR.CFG changed by \"$changes\", not Sound switched off: Alt-N did not open the panel"
echo "PASS"
