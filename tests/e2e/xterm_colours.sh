#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The VGA colours in a stock xterm (Debian's, default resources, TERM=xterm, whose terminfo says
# eight colours): the front-end asks xterm who it is and draws the 256-colour table's nearest
# entries, not xterm's own sixteen. Screenshots of the title bar, the warp grid (its cursor yellow
# on brown) and the skill list (light magenta on magenta), sampled cell by cell: each cell's most
# frequent pixel is its background, the next its glyph. With VANTOR_COLORS=16 the override wins and xterm's palette shows.
source "$(dirname "$0")/engine_lib.bash"
require_programs vantor vantor2 command.com make_wad
source "$(dirname "$0")/xterm_lib.bash"

# "background glyph" colours of cells COLUMN,ROW (0-based) of the xterm window, as rrggbb.
cell_colours() {
  xwd -silent -id "$window" >"$e2e_tmp/shot.xwd" || fail "no screenshot"
  python3 - "$e2e_tmp/shot.xwd" "$@" <<'EOP'
import collections, struct, sys
data = open(sys.argv[1], "rb").read()
fields = struct.unpack(">25I", data[:100])
size, width, height, order, bpp, line = fields[0], fields[4], fields[5], fields[7], fields[11], fields[12]
assert bpp == 32, bpp
pixels = size + fields[19] * 12
cw, ch = (width - 4) // 80, (height - 4) // 25  # xterm's inner border is 2 pixels
for cell in sys.argv[2:]:
    column, row = map(int, cell.split(","))
    counts = collections.Counter()
    for y in range(2 + row * ch, 2 + (row + 1) * ch):
        for x in range(2 + column * cw, 2 + (column + 1) * cw):
            at = pixels + y * line + x * 4
            counts[struct.unpack("<I" if order == 0 else ">I", data[at:at + 4])[0] & 0xFFFFFF] += 1
    ranked = [f"{c:06x}" for c, _ in counts.most_common(2)]
    print(" ".join(ranked + ["-"] * (2 - len(ranked))))
EOP
}

# Every other cell of rows FIRST-LAST, columns FIRST-LAST: region ROW1 ROW2 COLUMN1 COLUMN2.
region() { for r in $(seq "$1" "$2"); do for c in $(seq "$3" 2 "$4"); do echo "$c,$r"; done; done; }

# Each VGA colour in the screens sampled, as the 256-colour table's nearest entry and as
# xterm's own palette entry: magenta (title bar, skill list), light grey (warp grid), brown
# (the warp grid's cursor).
declare -A vga=([magenta]=af00af [grey]=a8a8a8 [brown]=af5f00)
declare -A own=([magenta]=cd00cd [grey]=e5e5e5 [brown]=cdcd00)
# Fails unless the backgrounds among CELLS hold this mode's COLOUR and not the other palette's:
# shows MODE WHAT COLOUR CELLS
shows() {
  local mode=$1 what=$2 colour=$3 cells=$4 want=${vga[$3]} other=${own[$3]}
  [ "$mode" = 16 ] && want=${own[$colour]} other=${vga[$colour]}
  grep -q "^$want " <<<"$cells" || fail "$mode: no $colour ($want) in $what"
  ! grep -q "^$other " <<<"$cells" || fail "$mode: $other for $colour in $what"
}

# The colours of CELLS once the screen that shows COLOUR among them (in either palette) is
# drawn, and a moment later, for the rest of its frame: drawn_colours COLOUR CELLS...
drawn_colours() {
  local colour=$1 i
  shift
  for ((i = 0; i < 50; i++)); do
    grep -qE "^(${vga[$colour]}|${own[$colour]}) " <<<"$(cell_colours "$@")" && break
    sleep 0.2
  done
  sleep 0.2
  cell_colours "$@"
}

game="$e2e_tmp/game"
make_game_directory "$game"
for mode in ask 16; do
  if [ "$mode" = 16 ]; then extra=(VANTOR_COLORS=16); else extra=(); fi
  xterm_vantor "$game" -u COLORTERM -u VANTOR_COLORS TERM=xterm "${extra[@]}"
  focus_xterm
  title=$(drawn_colours magenta 1,0 10,0)
  xdotool key --delay 300 alt+n Return
  grid=$(drawn_colours brown $(region 9 19 29 61))
  xdotool key --delay 300 Escape Down Return
  skill=$(drawn_colours magenta $(region 5 18 30 50))
  xdotool key --delay 300 Escape Escape Escape
  wait_for_file "$done_file" 20
  [ "$(cat "$done_file")" = 0 ] || fail "vantor ended with status $(cat "$done_file")"
  shows "$mode" "the title bar" magenta "$title"
  shows "$mode" "the warp grid" grey "$grid"
  shows "$mode" "the warp grid's cursor" brown "$grid"
  shows "$mode" "the skill list" magenta "$skill"
done
echo "PASS"
