// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "platform/base/text_string.h"
#include "settings/serial_batch.h"
#include "tests/settings/settings_fixture.h"

namespace {

using settings_testing::DefaultNetEntry;

// Compares the whole text SerialBatchLine returns for a network entry, so the order of the pieces,
// the blanks between them and the mixed letter case all count. Rows of the first table start from
// the default entry and change a few fields, which leaves the rest of the expected line at its
// default text. A second table holds the line fixed and varies just the two monster options.
struct LineCase {
  const char* name;
  NetEntry entry;
  std::string expected;
};

// Takes a plain function pointer, so the lambdas in the table must not capture anything. A fresh
// default entry is built per call, which keeps one row's changes out of the next.
NetEntry With(void (*change)(NetEntry&)) {
  NetEntry entry = DefaultNetEntry();
  change(entry);
  return entry;
}

TEST(SerialBatchLineTest, WritesThePiecesInTheirOrder) {
  const LineCase cases[] = {
      {"defaults", DefaultNetEntry(), "SerSetUp -14400 -Com1 -SkiLL 1 -EPiSodE 1 -AnsWer"},
      {"second example", With([](NetEntry& e) {
         // BaudRate counts hundreds: 96 is written as 9600, as the default 144 is written as
         // 14400.
         e.BaudRate = 96, e.ComPort = 2, e.Skill = 4, e.Episode = 3;
         e.Respawn = 1, e.DeathMatch = 1, e.CallPlayer = 1;
         // The blanks are dropped on writing, so this gives 5551234. -DiaL takes the place of
         // -AnsWer.
         SetPhoneNumber(e, "555 12 34");
       }),
       "SerSetUp -9600 -Com2 -SkiLL 4 -EPiSodE 3 -ReSpaWn -DeathMaTcH -DiaL 5551234"},
      {"115200 needs more than 16 bits", With([](NetEntry& e) { e.BaudRate = 1152; }),
       "SerSetUp -115200 -Com1 -SkiLL 1 -EPiSodE 1 -AnsWer"},
      {"skill 0 and episode 0 are left out", With([](NetEntry& e) { e.Skill = 0, e.Episode = 0; }),
       "SerSetUp -14400 -Com1 -AnsWer"},
      {"skill 6 and episode 4 are left out", With([](NetEntry& e) { e.Skill = 6, e.Episode = 4; }),
       "SerSetUp -14400 -Com1 -AnsWer"},
      {"skill 5 and episode 3 are the last kept",
       With([](NetEntry& e) { e.Skill = 5, e.Episode = 3; }),
       "SerSetUp -14400 -Com1 -SkiLL 5 -EPiSodE 3 -AnsWer"},
      {"dialling an empty number keeps the blank", With([](NetEntry& e) { e.CallPlayer = 1; }),
       "SerSetUp -14400 -Com1 -SkiLL 1 -EPiSodE 1 -DiaL "},
      {"a number of spaces dials nothing", With([](NetEntry& e) {
         e.CallPlayer = 1;
         SetPhoneNumber(e, "    ");
       }),
       "SerSetUp -14400 -Com1 -SkiLL 1 -EPiSodE 1 -DiaL "},
      {"line ends in a stored number cannot split the line", With([](NetEntry& e) {
         // 2 counts as on. Carriage return, line feed and blank vanish, while the letters, the
         // stars and the dot stay.
         e.CallPlayer = 2;
         SetPhoneNumber(e, "12\r\nDEL *.*");
       }),
       "SerSetUp -14400 -Com1 -SkiLL 1 -EPiSodE 1 -DiaL 12DEL*.*"},
      {"switches of 2 and more count as on", With([](NetEntry& e) { e.DeathMatch = 255; }),
       "SerSetUp -14400 -Com1 -SkiLL 1 -EPiSodE 1 -DeathMaTcH -AnsWer"},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(ToString(SerialBatchLine(c.entry)), c.expected) << c.name;
  }
}

struct MonsterCase {
  uint8_t respawn;
  uint8_t noMonsters;
  // Carries its own trailing blank, so an empty piece still leaves one blank before -AnsWer.
  std::string written;
};

TEST(SerialBatchLineTest, MonsterOptionsFollowTheirTable) {
  // NoMonsters has an effect only together with Respawn: 0 and 9 write nothing, while 1 and 1
  // write -NoMonSterS in place of -ReSpaWn.
  const MonsterCase cases[] = {
      {0, 0, ""},          {1, 0, "-ReSpaWn "}, {0, 1, ""}, {1, 1, "-NoMonSterS "},
      {7, 0, "-ReSpaWn "}, {0, 9, ""},
  };
  for (const MonsterCase& c : cases) {
    NetEntry entry = DefaultNetEntry();
    entry.Respawn = c.respawn;
    entry.NoMonsters = c.noMonsters;
    EXPECT_EQ(ToString(SerialBatchLine(entry)),
              "SerSetUp -14400 -Com1 -SkiLL 1 -EPiSodE 1 " + c.written + "-AnsWer")
        << "Respawn " << int{c.respawn} << ", NoMonsters " << int{c.noMonsters};
  }
}

}  // namespace
