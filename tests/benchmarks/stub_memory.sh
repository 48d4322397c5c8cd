#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The stub's footprint while the game runs, side by side with a two-line shell wrapper doing the
# same job: file size, and the starter's resident memory (VmRSS) as the child sees it. The child
# is the recording program standing in for the interpreter and the game.
# Usage: tests/benchmarks/stub_memory.sh [bin directory, default build/bin]
set -euo pipefail
bin=${1:-${VANTOR_BIN_DIR:-build/bin}}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/wrapper.sh" <<'WRAPPER'
#!/bin/sh
"$COMSPEC" /C Doom_O -file SAMPLE01.WAD "$@"
WRAPPER
chmod +x "$work/wrapper.sh"

resident_of() {  # the starter's VmRSS in kB, as its child recorded it
  rm -f "$work/record"
  COMSPEC="$bin/record_run" RECORD_FILE="$work/record" TMPDIR="$work" "$@" >/dev/null
  sed -n 's/^parent_rss_kb=//p' "$work/record"
}

printf '%-22s %12s %14s\n' "launcher" "file bytes" "VmRSS (kB)"
printf '%-22s %12s %14s\n' "vantor2" "$(stat -c %s "$bin/vantor2")" "$(resident_of "$bin/vantor2" -warp 1 1)"
printf '%-22s %12s %14s\n' "shell wrapper (sh)" "$(stat -c %s "$work/wrapper.sh") + $(stat -L -c %s /bin/sh)" \
  "$(resident_of "$work/wrapper.sh" -warp 1 1)"
printf '%-22s %12s %14s\n' "shell wrapper (bash)" "-" "$(resident_of bash "$work/wrapper.sh" -warp 1 1)"
