// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/main_screen.h"

#include <array>

#include "frontend/slots.h"
#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/colour_codes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/glyph_text.h"
#include "screen/glyphs.h"
#include "screen/screen_state.h"
#include "screen/text_ops.h"
#include "settings/net_summary.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "state/game_state.h"
#include "state/warp_target.h"

namespace {

constexpr uint8_t kLowerHalf = 220;
// Columns of the settings window; WriteSettingLine uses at most 24 of them.
constexpr uint8_t kSettingsWidth = 25;

// Each text is 26 characters wide and so fills columns 55 to 80. The \x bytes are the arrows of
// the DOS character set.
constexpr std::array<const char*, 10> kCommandLines = {
    " [Sp]  Change PWads       ",       " [Esc] Exit Program       ",
    " [\x1B/\x1A] Choose pWAD Cell   ", " [\x18/\x19] File Movement      ",
    " [I]   Show PWad Info     ",       " [C]   Clear pWAD Cell    ",
    " [R]   Run Doom           ",       " [S]   Run Doom Setup     ",
    " [T]   Run SerSetup       ",       " [#]   Edit NetWork Set.  ",
};
static_assert(kCommandLines.size() == 10);

const ColourScheme& Colours() {
  return Config.Colours;
}

// The current entry's marker, in light red.
Text Marker() {
  return Code(kLightRedCode) + kRowMarker;
}

// A black rule on the background that is current when the colour text starts.
Text BlackRule(uint8_t width) {
  return Code(kBlackCode) + RepeatChar(kHorizontalBar, width);
}

// The same rule one line further down.
Text BlackRuleBelow(uint8_t width) {
  return Code(kBlackCode) + Code(kLineEndCode) + RepeatChar(kHorizontalBar, width);
}

void WriteCentred(uint8_t row, const Text& text) {
  crt::GotoXY(1, row);
  crt::Write(CentreText(text, crt::TextAttr()));
}

void DrawTitleAndPrompt() {
  SetForeground(kYellow);
  WriteCentred(1, "DOOM .WAD-File Setup v1.1");
  crt::WriteLn();
  WriteCentred(ScreenRows, "Move Cursor To A pWAD File To Setup With");
  // The half block puts dark grey in the lower half of the row and the screen background in the
  // upper, so the panel area seems to begin in mid-row.
  WriteAtColours(2, 2, RepeatChar(kLowerHalf, 78), kDarkGrey, Colours().ScreenBack);
}

Text SlotLabel(char digit, uint8_t blanks) {
  // With 19 blanks the label is 4 + 1 + 1 + 19 = 25 columns, the width of the slot panel; with 20
  // it is 26, the width of the network panel.
  return Text("    ") + Text::Char(static_cast<uint8_t>(digit)) + ":" + RepeatChar(' ', blanks);
}

void DrawSlotPanel() {
  WriteAtColours(1, 3, "    Current PWAD Files   ", Colours().HeadingText, Colours().HeadingBack);
  WriteColourText(BlackRuleBelow(25) + Code(kWhiteCode) + Code(kLineEndCode));
  // Slot 1 is written apart from the loop because its line carries the marker.
  WriteColourText(" " + Marker() + " " + Code(kLightCyanCode) + "1:" + RepeatChar(' ', 19) +
                  Code(kLineEndCode));
  for (char digit = '2'; digit <= '9'; ++digit) {
    crt::Write(SlotLabel(digit, 19));
    crt::WriteLn();
  }
  // The slots take rows 5 to 13, which slots.cpp relies on when its window starts at row 5 and
  // slot n is written in line n.
  WriteAt(1, 14, RepeatChar(' ', 25));
}

// Ends by switching to white, the colour for the text that follows the rule.
void DrawRightRule(uint8_t row) {
  crt::GotoXY(55, row);
  WriteColourText(BlackRule(26) + Code(kWhiteCode));
}

void DrawCommandPanel() {
  WriteAtColours(55, 3, "         Commands:        ", Colours().HeadingText, Colours().HeadingBack);
  DrawRightRule(4);
  // Ten lines from row 5 end at row 14, just above the closing rule on row 15.
  for (uint8_t i = 0; i < kCommandLines.size(); ++i)
    WriteAt(55, static_cast<uint8_t>(5 + i), kCommandLines[i]);
  DrawRightRule(15);
}

void DrawNetworkPanel() {
  WriteAtColours(55, 16, "    NetWork Settings:     ", Colours().HeadingText,
                 Colours().HeadingBack);
  DrawRightRule(17);
  crt::GotoXY(kNetPanelLeft, kNetPanelTop);
  WriteColourText(" " + Marker() + Code(kLightCyanCode) + " 1:" + RepeatChar(' ', 20));
  for (uint8_t n = 2; n <= 5; ++n)
    WriteAt(kNetPanelLeft, static_cast<uint8_t>(kNetPanelTop + n - 1),
            SlotLabel(static_cast<char>('0' + n), 20));
  WriteAt(55, 23, RepeatChar(' ', 26));
  // Colours are swapped against the upper edge in row 2, so here the dark grey fills the upper
  // half of the row.
  WriteAtColours(2, kLowerEdgeRow, RepeatChar(kLowerHalf, 78), Colours().ScreenBack, kDarkGrey);
}

// Values from the file are trusted, so a line is kept short of the panel's right edge, where it
// would wrap and scroll the panel.
void WriteSettingLine(const Text& text) {
  crt::Write(text.Copy(0, kSettingsWidth - 1));
  crt::WriteLn();
}

void DrawNormalSettingsPanel() {
  // Nine rows: rule, heading, rule and five settings take eight, so the line end after the last
  // setting lands on the ninth without scrolling the panel.
  crt::Window(1, 15, 25, 23);
  crt::ClrScr();
  SetColours(kBlack, kDarkGrey);
  WriteColourText(BlackRule(25) + Code(kWhiteCode));
  WriteAtColours(2, 2, "NorMaL SeTTingS:(ALT-N)", Colours().HeadingText, Colours().HeadingBack);
  // This rule fills the whole width of the window, so its last character already moves the cursor
  // to the next line; the slot panel, drawn on the wide screen, needs a line end of its own.
  WriteColourText(BlackRuleBelow(25) + Code(kWhiteCode));
  // A reference, so that the change to Skill reaches Config itself.
  NormalSettings& normal = Config.Normal;
  // Kept from DOS: drawing the panel mends a stored skill of 0 in the record itself, so it is
  // shown as the first skill and saved as 1.
  if (normal.Skill == 0) normal.Skill = 1;
  WriteSettingLine("  WARP    : " + WarpValue(Game, normal.WarpEpisode, normal.WarpLevel));
  // The label's 12 characters and at most 11 of the name make 23, within what WriteSettingLine
  // lets through.
  WriteSettingLine("  SKILL   : " + SkillName(normal.Skill).Copy(0, 11));
  WriteSettingLine("  SoundFx : " + YesNo(normal.SoundFx != 0));
  WriteSettingLine("  MusiC   : " + YesNo(normal.Music != 0));
  WriteSettingLine("  Sound   : " + YesNo(normal.Sound != 0));
}

}  // namespace

// The title, slot, command and network panels are placed in whole-screen coordinates, so they come
// before the settings panel and the slot names, which each set a smaller window.
void DrawMainScreen() {
  DrawTitleAndPrompt();
  DrawSlotPanel();
  DrawCommandPanel();
  DrawNetworkPanel();
  DrawNormalSettingsPanel();
  DrawSlotNames();
  DrawSingleBox(27, 3, 53, static_cast<uint8_t>(ScreenRows - 2), kBlack, Colours().ListBack);
  // Leaves a blank column inside each side of the frame. On 24 rows the window runs from row 4 to
  // 21, 18 lines, which matches the ScreenRows - 6 that FillCatalogue stores in LastRow.
  crt::Window(29, 4, 51, static_cast<uint8_t>(ScreenRows - 3));
}
