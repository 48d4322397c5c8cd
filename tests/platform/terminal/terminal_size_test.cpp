// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/terminal_size.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform::terminal;

// Checks the line that EnlargeRequest makes for a terminal of a given width: the longest wording
// that fits, or the shortest one cut off at the width when none does.
struct RequestCase {
  uint16_t columns;
  uint8_t screenRows;
  bool atStart;
  std::string line;
};

TEST(EnlargeRequest, FitsTheTerminalsWidth) {
  // The widths lie on both sides of a limit. The full request with its ending has 69 characters,
  // so 69 columns take it and 68 do not; 15 columns cut the 16 characters of the shortest.
  const RequestCase cases[] = {
      {79, 25, true, "Please enlarge the terminal to 80 x 24 (now 79 x 10); Esc or Q quits."},
      {69, 25, true, "Please enlarge the terminal to 80 x 24 (now 69 x 10); Esc or Q quits."},
      {68, 50, true, "Enlarge to 80 x 50; Esc or Q quits."},
      {53, 25, false, "Please enlarge the terminal to 80 x 24 (now 53 x 10)."},
      {52, 43, false, "Enlarge to 80 x 43"},
      {34, 25, true, "Enlarge to 80 x 24"},
      {18, 25, false, "Enlarge to 80 x 24"},
      {17, 25, true, "Enlarge to 80x24"},
      {16, 50, false, "Enlarge to 80x50"},
      {15, 25, false, "Enlarge to 80x2"},
      {1, 25, true, "E"},
  };
  for (const RequestCase& c : cases) {
    const std::string line = EnlargeRequest({c.columns, 10}, c.screenRows, c.atStart);
    EXPECT_EQ(line, c.line) << c.columns << " columns";
    EXPECT_LE(line.size(), c.columns);
  }
}

}  // namespace
