#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Serial games on the loopback address, each machine a game directory with the serial-game batch
# file the front-end writes and a SERSETUP.COM of our own, run by its own command.com, so two
# DOSBox instances whose COM1 is linked over TCP on a free high port. Every run is bounded.
#  - A modem game: the answering program waits for RING and answers with ATA, the dialling one
#    dials with ATDT and sends a line once connected; the answering one must receive it.
#  - A direct (null-modem) game: both ends run the same program, which sends a line once the
#    other end is there; each must receive the other's.
source "$(dirname "$0")/engine_lib.bash"
source "$(dirname "$0")/dosbox_lib.bash"
require_programs command.com

# True while something listens on the TCP port (from the kernel's table: no connection made).
listening() {
  local hex
  hex=$(printf '%04X' "$1")
  grep -qE "^ *[0-9]+: [0-9A-F]+:$hex [0-9A-F]+:0000 0A " /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

free_port() {
  local candidate
  for _ in $(seq 50); do
    candidate=$((20000 + RANDOM % 40000))
    if ! listening "$candidate"; then echo "$candidate"; return; fi
  done
  fail "no free TCP port found"
}

# A machine: machine DIRECTORY PROGRAM SERSETUP-LINE
machine() {
  mkdir -p "$1"
  dos_program "$2" "$1/SERSETUP.COM"
  printf '%s' "$3" >"$1/vantorB.bat"
}

# Runs the waiting machine, then once it listens the calling one, both through command.com:
# play WAITING CALLING [NAME=VALUE for the calling one...]
play() {
  local waiting=$1 calling=$2
  shift 2
  (cd "$waiting" && timeout 60 "$VANTOR_BIN_DIR/command.com" /C vantorB.bat \
    >"$waiting.log" 2>&1; echo $? >"$waiting.status") &
  for _ in $(seq 200); do
    listening "$VANTOR_SERIAL_PORT" && break
    sleep 0.1
  done
  listening "$VANTOR_SERIAL_PORT" || fail "$waiting never listened on $VANTOR_SERIAL_PORT"
  (cd "$calling" && env "$@" timeout 60 "$VANTOR_BIN_DIR/command.com" /C vantorB.bat \
    >"$calling.log" 2>&1) || fail "$calling failed: $(cat "$calling.log")"
  wait
  [ "$(cat "$waiting.status")" = 0 ] || fail "$waiting failed: $(cat "$waiting.log")"
  no_run_directory_left
}

# received DIRECTORY LINE: the line the machine's program wrote to LINE.TXT.
received() {
  [ -f "$1/LINE.TXT" ] || fail "$1 received nothing: $(cat "$1.log")"
  [ "$(tr -d '\r' <"$1/LINE.TXT")" = "$2" ] || fail "$1 received \"$(cat "$1/LINE.TXT")\""
}

# tail_was DIRECTORY TAIL: the command tail SerSetUp got.
tail_was() {
  [ "$(cat "$1/TAIL.TXT")" = "$2" ] || fail "$1 got the tail \"$(cat "$1/TAIL.TXT")\""
}

export VANTOR_SERIAL_PORT
VANTOR_SERIAL_PORT=$(free_port)
line=' -9600 -Com1 -SkiLL 1 -EPiSodE 1'
machine "$e2e_tmp/answerer" answerer "SerSetUp$line -AnsWer"
machine "$e2e_tmp/dialler" dialler "SerSetUp$line -DiaL 127.0.0.1"
play "$e2e_tmp/answerer" "$e2e_tmp/dialler"
tail_was "$e2e_tmp/dialler" "$line -DiaL 127.0.0.1:$VANTOR_SERIAL_PORT"
tail_was "$e2e_tmp/answerer" "$line -AnsWer"
received "$e2e_tmp/answerer" "HELLO FROM THE DIALLER"
echo "ok: a modem game on port $VANTOR_SERIAL_PORT"

VANTOR_SERIAL_PORT=$(free_port)
machine "$e2e_tmp/server" cable "SerSetUp$line"
machine "$e2e_tmp/client" cable "SerSetUp$line"
play "$e2e_tmp/server" "$e2e_tmp/client" VANTOR_SERIAL_PEER=127.0.0.1
tail_was "$e2e_tmp/client" "$line"
received "$e2e_tmp/server" "HELLO OVER THE CABLE"
received "$e2e_tmp/client" "HELLO OVER THE CABLE"
echo "ok: a direct game on port $VANTOR_SERIAL_PORT"
