// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/net_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/text_string.h"
#include "tests/settings/settings_fixture.h"

namespace {

using settings_testing::DefaultNetEntry;

// Checks the text that SummaryText builds from an entry, without a screen. Each case starts from
// the default entry or from Dialling, changes a few fields and compares the whole string.
NetEntry Dialling(const char* number) {
  NetEntry entry = DefaultNetEntry();
  entry.CallPlayer = 1;
  SetPhoneNumber(entry, number);
  return entry;
}

struct SummaryCase {
  const char* name;
  NetEntry entry;
  std::string expected;
};

TEST(SummaryTextTest, BuildsTheSummaryOfEachEntry) {
  NetEntry port4 = Dialling("5551234");
  port4.ComPort = 4;
  // Rates are stored in hundreds of baud, so 1152 reads as 115.2K and 96 as 9.6K.
  port4.BaudRate = 1152;
  port4.DeathMatch = 1;
  NetEntry slow = DefaultNetEntry();
  slow.BaudRate = 96;
  NetEntry round = DefaultNetEntry();
  round.BaudRate = 192;
  NetEntry wild = Dialling("1");
  wild.ComPort = 255;
  // The largest values still print as plain numbers. "P:255 B:6553.5K DT" uses up the 18
  // characters, so the number "1" is cut off.
  wild.BaudRate = 65535;
  const SummaryCase cases[] = {
      {"defaults", DefaultNetEntry(), "P:1 B:14.4K ANS"},
      {"port 4, 115200, deathmatch, dialling", port4, "P:4 B:115.2K DM DT"},
      {"9600 keeps its fraction", slow, "P:1 B:9.6K ANS"},
      {"19200 has no fraction", round, "P:1 B:19.2K ANS"},
      {"short number fits", Dialling("12"), "P:1 B:14.4K DT 12"},
      {"long number is cut at 18", Dialling("123456"), "P:1 B:14.4K DT 123"},
      {"stored values outside the lists", wild, "P:255 B:6553.5K DT"},
  };
  for (const SummaryCase& c : cases) {
    EXPECT_EQ(ToString(SummaryText(c.entry)), c.expected) << c.name;
  }
}

}  // namespace
