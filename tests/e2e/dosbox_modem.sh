#!/usr/bin/env bash
# A modem game on the loopback address: two game directories, each with the serial-game batch
# file the front-end writes and a SERSETUP.COM of our own, run by two command.coms, so two DOSBox
# instances whose COM1 is a modem on a free high port. The answering program waits for RING and
# answers with ATA, the dialling one dials with ATDT and sends a line once connected; the
# answering one must receive it. Both runs are bounded by timeouts.
source "$(dirname "$0")/engine_lib.bash"
source "$(dirname "$0")/dosbox_lib.bash"
require_programs command.com

# True while something listens on the TCP port (from the kernel's table: no connection made).
listening() {
  local hex
  hex=$(printf '%04X' "$1")
  grep -qE "^ *[0-9]+: [0-9A-F]+:$hex [0-9A-F]+:0000 0A " /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

port=""
for _ in $(seq 50); do
  candidate=$((20000 + RANDOM % 40000))
  if ! listening "$candidate"; then port=$candidate; break; fi
done
[ -n "$port" ] || fail "no free TCP port found"
export VANTOR_SERIAL_PORT=$port

answerer="$e2e_tmp/answerer" dialler="$e2e_tmp/dialler"
mkdir -p "$answerer" "$dialler"
dos_program answerer "$answerer/SERSETUP.COM"
dos_program dialler "$dialler/SERSETUP.COM"
printf 'SerSetUp -9600 -Com1 -SkiLL 1 -EPiSodE 1 -AnsWer' >"$answerer/vantorB.bat"
printf 'SerSetUp -9600 -Com1 -SkiLL 1 -EPiSodE 1 -DiaL 127.0.0.1' >"$dialler/vantorB.bat"

(cd "$answerer" && timeout 60 "$VANTOR_BIN_DIR/command.com" /C vantorB.bat \
  >"$e2e_tmp/answerer.log" 2>&1; echo $? >"$e2e_tmp/answerer.status") &
for _ in $(seq 200); do
  listening "$port" && break
  sleep 0.1
done
listening "$port" || fail "the answering DOSBox never listened on port $port"
(cd "$dialler" && timeout 60 "$VANTOR_BIN_DIR/command.com" /C vantorB.bat \
  >"$e2e_tmp/dialler.log" 2>&1) || fail "the dialling run failed: $(cat "$e2e_tmp/dialler.log")"
wait
[ "$(cat "$e2e_tmp/answerer.status")" = 0 ] ||
  fail "the answering run failed: $(cat "$e2e_tmp/answerer.log")"

[ "$(cat "$dialler/TAIL.TXT")" = " -9600 -Com1 -SkiLL 1 -EPiSodE 1 -DiaL 127.0.0.1:$port" ] ||
  fail "the dialling program got \"$(cat "$dialler/TAIL.TXT")\""
[ "$(cat "$answerer/TAIL.TXT")" = " -9600 -Com1 -SkiLL 1 -EPiSodE 1 -AnsWer" ] ||
  fail "the answering program got \"$(cat "$answerer/TAIL.TXT")\""
[ -f "$answerer/LINE.TXT" ] || fail "the answering program received nothing: $(cat "$e2e_tmp/answerer.log")"
[ "$(tr -d '\r' <"$answerer/LINE.TXT")" = "HELLO FROM THE DIALLER" ] ||
  fail "the answering program received \"$(cat "$answerer/LINE.TXT")\""
no_run_directory_left
echo "ok: port $port"
