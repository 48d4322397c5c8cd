// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "settings/net_summary.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "tests/settings/settings_fixture.h"

namespace settings_testing {
namespace {

// Checks on a text screen how the lines of net entries 1 to 5 are drawn. Entry n lies on row 17 +
// n, with its marker in columns 56 and 57 and its summary from column 62. MarkNetEntry moves the
// marker and sets CurrentNetEntry, while NetEntrySummary draws the text in the colour it is given;
// the tests call them together through MarkAndDraw, or the second alone. Cells shown as '.' must
// still hold the backdrop, which is how a stray write shows up.
const Area kPanel = {55, 18, 80, 22};
// The two entry colours passed in the tests, 15 and 14, appear on screen as 0x8F and 0x8E: the low
// half is the colour and the high half stays 8.
const testing_support::AttributeLegend kColours = {
    {'.', 0x13}, {'m', 0x8C}, {'w', 0x8F}, {'y', 0x8E}};

class NetEntrySummaryTest : public SettingsTest {
 protected:
  // As the main loop starts: entries 5 down to 1 in white, each marked in turn.
  static void DrawAllSummaries() {
    // Counting down makes entry 1 the last one marked. The unsigned counter ends the loop on
    // reaching 0, before it could wrap.
    for (uint8_t n = 5; n >= 1; --n) MarkAndDraw(n, 15);
  }
  static void MarkAndDraw(uint8_t entry, uint8_t colour) {
    MarkNetEntry(entry);
    NetEntrySummary(entry, colour);
  }
};

TEST_F(NetEntrySummaryTest, TheStartLeavesTheMarkerOnEntryOneAndAllLinesWhite) {
  DrawAllSummaries();
  EXPECT_EQ(CurrentNetEntry, 1);
  EXPECT_EQ(TextRows(kPanel), (std::vector<std::string>{
                                  ".─>....P:1 B:14.4K ANS    ",
                                  ".  ....P:1 B:14.4K ANS    ",
                                  ".  ....P:1 B:14.4K ANS    ",
                                  ".  ....P:1 B:14.4K ANS    ",
                                  ".  ....P:1 B:14.4K ANS    ",
                              }));
  // Entries 2 to 5 were marked earlier in the run, so their marker cells hold blanks in 0x8F, not
  // the backdrop: moving the marker writes over the old one.
  EXPECT_EQ(AttributeRows(kPanel, kColours), (std::vector<std::string>{
                                                 ".mm....wwwwwwwwwwwwwwwwwww",
                                                 ".ww....wwwwwwwwwwwwwwwwwww",
                                                 ".ww....wwwwwwwwwwwwwwwwwww",
                                                 ".ww....wwwwwwwwwwwwwwwwwww",
                                                 ".ww....wwwwwwwwwwwwwwwwwww",
                                             }));
}

TEST_F(NetEntrySummaryTest, AFullSummaryIsNotFollowedByAClear) {
  NetEntry& entry = Config.NetEntries[3];
  // "P:4 B:115.2K DM DT" is exactly 18 characters and fills columns 62 to 79. The phone number
  // finds no room, and column 80 keeps its backdrop, whereas after a shorter summary it is
  // blanked.
  entry.ComPort = 4, entry.BaudRate = 1152, entry.DeathMatch = 1, entry.CallPlayer = 1;
  SetPhoneNumber(entry, "5551234");
  MarkAndDraw(4, 14);
  EXPECT_EQ(TextRows({55, 21, 80, 21})[0], ".─>....P:4 B:115.2K DM DT.");
  EXPECT_EQ(AttributeRows({55, 21, 80, 21}, kColours)[0], ".mm....yyyyyyyyyyyyyyyyyy.");
}

TEST_F(NetEntrySummaryTest, TheMarkerMovesToTheNewEntryAndTheCallersWindowStays) {
  DrawAllSummaries();
  crt::Window(3, 4, 40, 12);
  crt::GotoXY(5, 6);
  crt::SetTextAttr(0x2A);
  MarkAndDraw(3, 14);
  EXPECT_EQ(CurrentNetEntry, 3);
  EXPECT_EQ(TextRows({55, 18, 58, 20}), (std::vector<std::string>{".  .", ".  .", ".─>."}));
  EXPECT_EQ(AttributeRows({62, 20, 80, 20}, kColours)[0], "yyyyyyyyyyyyyyyyyyy");
  // Window bounds are packed from zero with the row in the high byte: (3, 4) gives 0x0302 and (40,
  // 12) gives 0x0B27.
  EXPECT_EQ(crt::WindMin(), 0x0302);
  EXPECT_EQ(crt::WindMax(), 0x0B27);
  EXPECT_EQ(crt::WhereX(), 5);
  EXPECT_EQ(crt::WhereY(), 6);
  EXPECT_EQ(crt::TextAttr(), 0x2A);
}

TEST_F(NetEntrySummaryTest, ControlBytesOfAStoredNumberAreDrawnInsideTheLine) {
  NetEntry& entry = Config.NetEntries[0];
  entry.CallPlayer = 1;
  // The leading 200 is not drawn. Of the rest only 7, 8 and 10 fit, since "P:1 B:14.4K DT "
  // already takes 15 of the 18 places. Written as control codes, they would move the cursor
  // instead of filling a cell.
  const uint8_t stored[] = {200, 7, 8, 10, 13, 24, 26, '9', '9', '9', '9', '9', '9', '9', '9'};
  for (unsigned i = 0; i < sizeof stored; ++i) entry.PhoneNumber[i] = stored[i];
  const std::vector<uint8_t> before = VisiblePage();
  NetEntrySummary(1, 15);
  EXPECT_EQ(ChangedOutside(before, {{56, 18, 80, 18}}), std::vector<std::string>{});
  EXPECT_EQ(testing_support::RowBytes({62, 18, 79, 18}),
            std::string("P:1 B:14.4K DT \x07\x08\x0A"));
}

// Only marking moves the marker: a summary drawn in another colour leaves it and the current
// entry where they were.
TEST_F(NetEntrySummaryTest, DrawingASummaryLeavesTheMarkerWhereItWas) {
  DrawAllSummaries();
  NetEntrySummary(4, 14);
  EXPECT_EQ(CurrentNetEntry, 1);
  EXPECT_EQ(TextRows({56, 18, 57, 22}), (std::vector<std::string>{"─>", "  ", "  ", "  ", "  "}));
  EXPECT_EQ(AttributeRows({62, 21, 80, 21}, kColours)[0], "yyyyyyyyyyyyyyyyyyy");
}

// The digit's code is no entry number either.
TEST_F(NetEntrySummaryTest, ANumberThatIsNoEntryDrawsNothing) {
  DrawAllSummaries();
  const std::vector<uint8_t> before = VisiblePage();
  // 0 and 6 lie just outside the range 1 to 5, and 255 is the largest value the type holds.
  for (uint8_t number : {uint8_t{0}, uint8_t{6}, uint8_t{'1'}, uint8_t{255}}) {
    MarkAndDraw(number, 15);
    EXPECT_EQ(ChangedOutside(before, {}), std::vector<std::string>{}) << "number " << int{number};
    EXPECT_EQ(CurrentNetEntry, 1) << "number " << int{number};
  }
}

}  // namespace
}  // namespace settings_testing
