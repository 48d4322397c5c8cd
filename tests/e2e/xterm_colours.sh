#!/usr/bin/env bash
# The VGA colours in a stock xterm (Debian's, default resources, TERM=xterm, whose terminfo says
# eight colours): the front-end asks xterm who it is and draws the 256-colour table's nearest
# entries, not xterm's own sixteen. Screenshots of the title bar and of where the skill list (light
# magenta on magenta) opens, sampled cell by cell: each cell's most frequent pixel is its background,
# the next its glyph. With VANTOR_COLORS=16 the override wins and xterm's palette shows.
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


game="$e2e_tmp/game"
make_game_directory "$game"
for mode in ask 16; do
  if [ "$mode" = 16 ]; then extra=(VANTOR_COLORS=16); else extra=(); fi
  xterm_vantor "$game" -u COLORTERM -u VANTOR_COLORS TERM=xterm "${extra[@]}"
  sleep 1
  focus_xterm
  # Row 0: a blank of the title bar; the skill list's box from Alt-N, Down, Enter.
  title=$(cell_colours 1,0)
  xdotool key --delay 300 alt+n Down Return
  sleep 1
  skill=$(cell_colours $(for r in $(seq 5 18); do for c in $(seq 30 2 50); do echo "$c,$r"; done; done))
  xdotool key --delay 300 Escape Escape Escape
  wait_for_file "$done_file" 20
  [ "$(cat "$done_file")" = 0 ] || fail "vantor ended with status $(cat "$done_file")"
  if [ "$mode" = ask ]; then magenta=af00af; else magenta=cd00cd; fi
  [ "${title%% *}" = "$magenta" ] || fail "$mode: the title bar is ${title%% *}, not $magenta"
  # The pop-up's magenta, and no magenta of the other palette, where it opens.
  if [ "$mode" = ask ]; then other=cd00cd; else other=af00af; fi
  grep -q "^$magenta " <<<"$skill" || fail "$mode: no $magenta where the list opens"
  grep -q "^$other " <<<"$skill" && fail "$mode: $other where the list opens"
done
echo "PASS"
