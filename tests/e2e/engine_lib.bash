# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the end-to-end scripts: a scratch directory, a private tmux server with a window and
# no status line, and bounded waits. Sourced, not run.
# Needs VANTOR_BIN_DIR and VANTOR_SOURCE_DIR (ctest sets both).
set -euo pipefail

: "${VANTOR_BIN_DIR:?set VANTOR_BIN_DIR to the bin folder of a build}"
: "${VANTOR_SOURCE_DIR:?set VANTOR_SOURCE_DIR to the source tree}"
e2e_name=$(basename "$0" .sh)

fail() {
  echo "FAIL ($e2e_name): $*" >&2
  if [ -n "${e2e_socket:-}" ]; then
    echo "--- screen:" >&2
    e2e_screen >&2 || true
  fi
  exit 1
}

require_programs() {
  local program
  for program in "$@"; do
    [ -x "$VANTOR_BIN_DIR/$program" ] || fail "$VANTOR_BIN_DIR/$program is not built"
  done
}

# An 8.3 name of its own: a long one would get an alias, which a sibling in a busy temporary
# directory (other tests come and go) could move in a clash while a child runs.
e2e_tmp=$(mktemp -d "${TMPDIR:-/tmp}/e2eXXXXX")
e2e_socket=""
e2e_starts=0
e2e_cleanup() {
  [ -z "$e2e_socket" ] || tmux -L "$e2e_socket" kill-server 2>/dev/null || true
  rm -rf "$e2e_tmp"
}
trap e2e_cleanup EXIT

# Every program the package and `cmake --install` put in place.
installed_programs=(vantor vantor2 command.com list.com vantor-setup vantor-engine vantor-sersetup)

# The stored list (stub/stored_field.h): its length byte at offset 144, then nine cells of 13
# bytes, 12 name positions and a separator, from offset 145 on.
first_cell_name=145 cells_bytes=117

# The launcher STUB as vantor-setup installs it new, its stored list all blanks: new_launcher STUB
new_launcher() {
  head -c "$first_cell_name" "$1"
  printf "%${cells_bytes}s" ''
  tail -c +$((first_cell_name + cells_bytes + 1)) "$1"
}

# COUNT bytes of a launcher's stored names, from the first cell's name on: slot_bytes FILE COUNT
slot_bytes() { dd if="$1" bs=1 skip="$first_cell_name" count="$2" 2>/dev/null; }

# A game directory like the sample one, made by the same script, with DOOM_O.EXE still to set.
make_game_directory() {
  local game=$1
  bash "$VANTOR_SOURCE_DIR/scripts/make-sample-game.sh" "$(dirname "$VANTOR_BIN_DIR")" "$game" \
    >/dev/null || fail "make-sample-game.sh failed"
}

# A game directory holding the launcher alone, as DOOM.EXE: make_launcher_directory GAME
make_launcher_directory() {
  mkdir -p "$1"
  cp "$VANTOR_BIN_DIR/vantor2" "$1/DOOM.EXE"
}

# The script the tests start the front-end with, "$e2e_tmp/run.sh" GAME [STATUS_FILE]: it runs
# vantor in GAME and writes its exit status into STATUS_FILE when one is given; with --linger the
# window then stays a minute, for what the front-end left on the screen.
e2e_write_run_script() {
  {
    printf 'cd "$1" || exit 1\nvantor\nstatus=$?\n[ -z "${2:-}" ] || echo "$status" >"$2"\n'
    [ "${1:-}" != --linger ] || echo 'sleep 60'
  } >"$e2e_tmp/run.sh"
}

# A HOME of the test's own where chocolate-doom ends without its ENDOOM screen.
e2e_quiet_engine_home() {
  mkdir -p "$e2e_tmp/home/.local/share/chocolate-doom"
  echo 'show_endoom 0' >"$e2e_tmp/home/.local/share/chocolate-doom/chocolate-doom.cfg"
}

# The process working in GAME that runs as PROGRAM (its argv[0]), if any: program_pid GAME PROGRAM
program_pid() {
  local game=$1 program=$2 proc first
  # Builtins only, no process per entry: the scan goes over every process of the machine, every
  # 50 ms while waited for.
  for proc in /proc/[0-9]*; do
    [ "$proc/cwd" -ef "$game" ] || continue
    first=""
    IFS= read -r -d '' first 2>/dev/null <"$proc/cmdline" || true
    [ "$first" = "$program" ] && echo "${proc#/proc/}" && return 0
  done
  return 1
}

# The same, waited for up to SECONDS (20 unless given): wait_for_program GAME PROGRAM [SECONDS]
wait_for_program() {
  local i
  for ((i = 0; i < ${3:-20} * 20; i++)); do
    program_pid "$1" "$2" && return 0
    sleep 0.05
  done
  return 1
}

# VANTOR.CFG byte by byte: network entry 1 (the default one unless given), entries 2 to 5 as the
# defaults, then the six normal settings given and the default colours. Escapes as for printf.
default_net_entry='\x90\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00'
write_config() {
  local file=$1 normal=$2 first=${3:-$default_net_entry} d=$default_net_entry
  printf '%b' "$first$d$d$d$d$normal"'\x0f\x01\x0f\x05\x0e\x08\x00\x0c' >"$file"
  [ "$(stat -c %s "$file")" -eq 139 ] || fail "the prepared VANTOR.CFG is not 139 bytes"
}

# Runs COMMAND... in a fresh window of COLUMNS x ROWS: e2e_window COLUMNS ROWS COMMAND...
e2e_window() {
  local columns=$1 rows=$2
  shift 2
  # A server of its own each time: a new session on a server that is still going down fails.
  [ -z "$e2e_socket" ] || tmux -L "$e2e_socket" kill-server 2>/dev/null || true
  e2e_socket="vantor-$e2e_name-$$-$((++e2e_starts))"
  printf 'set -g status off\nset -g default-terminal screen\n' >"$e2e_tmp/tmux.conf"
  tmux -L "$e2e_socket" -f "$e2e_tmp/tmux.conf" new-session -d -s e2e -x "$columns" -y "$rows" "$@"
}

# Starts a fresh 80x25 window: e2e_start NAME=VALUE... -- SCRIPT ARGUMENT...
e2e_start() {
  local pairs=()
  while [ "$1" != "--" ]; do
    pairs+=("$1")
    shift
  done
  shift
  e2e_window 80 25 env "${pairs[@]}" bash "$@"
}

# Starts a user's interactive shell (no start files, prompt "READY> ") in a fresh window of
# COLUMNS x ROWS and waits for its prompt: e2e_shell COLUMNS ROWS
e2e_shell() {
  e2e_window "$1" "$2" env -i TERM=xterm-256color PATH="$PATH" "PS1=READY> " \
    bash --norc --noprofile
  wait_for_screen 'READY>'
}

# Starts the front-end in GAME with every byte the terminal receives recorded into
# $e2e_recording from its very first frame on (it waits until the recording runs); its exit
# status goes to $e2e_done: e2e_start_recorded_vantor GAME
e2e_start_recorded_vantor() {
  e2e_recording="$e2e_tmp/terminal.bytes"
  e2e_done="$e2e_tmp/done"
  cat >"$e2e_tmp/recorded_run.sh" <<'EOS'
while [ ! -e "$2.go" ]; do sleep 0.05; done
cd "$1" || exit 1
vantor
echo "$?" >"$2"
EOS
  e2e_start "PATH=$VANTOR_BIN_DIR:$PATH" -- "$e2e_tmp/recorded_run.sh" "$1" "$e2e_done"
  tmux -L "$e2e_socket" pipe-pane -o -t e2e "cat >>'$e2e_recording'"
  touch "$e2e_done.go"
}

# Waits for the recorded front-end to end and closes the recording.
e2e_stop_recording() {
  wait_for_file "$e2e_done" 20
  sleep 0.3
  tmux -L "$e2e_socket" pipe-pane -t e2e 2>/dev/null || true
}

e2e_keys() { tmux -L "$e2e_socket" send-keys -t e2e "$@"; }
# The window's text; -e keeps its colours as escapes.
e2e_screen() { tmux -L "$e2e_socket" capture-pane -p -t e2e "$@"; }
# One of the window's tmux formats, such as '#{alternate_on}'.
e2e_format() { tmux -L "$e2e_socket" display-message -p -t e2e "$1"; }

# Waits up to SECONDS for TEXT on the screen.
wait_for_screen() {
  local text=$1 seconds=${2:-20} i
  for ((i = 0; i < seconds * 10; i++)); do
    if e2e_screen 2>/dev/null | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  fail "\"$text\" did not appear on the screen within ${seconds}s"
}

# Waits up to SECONDS for FILE to exist.
wait_for_file() {
  local file=$1 seconds=${2:-20} i
  for ((i = 0; i < seconds * 10; i++)); do
    if [ -e "$file" ]; then return 0; fi
    sleep 0.1
  done
  fail "$file did not appear within ${seconds}s"
}
