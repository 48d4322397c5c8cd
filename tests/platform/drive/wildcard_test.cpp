// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/wildcard.h"

#include <gtest/gtest.h>

namespace {

// Holds the wildcard matcher to a table of patterns and names, each pattern compiled first and
// then matched.
struct MatchCase {
  const char* pattern;
  const char* name;
  bool matches;
};

TEST(Wildcards, FieldByFieldTable) {
  // Name and extension are matched apart. A "?" at the end of a field may stand for nothing, so
  // DOOM?.WAD takes DOOM.WAD, and what follows a "*" in its field is ignored, so D*X.WAD takes
  // DOOM.WAD. A lone "*" covers any extension, but MYWAD without one does not match MYWAD.TXT.
  const MatchCase cases[] = {
      {"*.WAD", "X.WAD", true},
      {"*.WAD", "X.TXT", false},
      {"*.wad", "MYWAD.WAD", true},
      {"*.WAD", "WAD", false},
      {"*", "README", true},
      {"*", "DOOM.WAD", true},
      {"*.*", "README", true},
      {"*.*", "DOOM.WAD", true},
      {"DOOM?.WAD", "DOOM.WAD", true},
      {"DOOM?.WAD", "DOOM2.WAD", true},
      {"DOOM?.WAD", "DOOM22.WAD", false},
      {"D*X.WAD", "DOOM.WAD", true},
      {"MYWAD.TXT", "MYWAD.TXT", true},
      {"MYWAD", "MYWAD.TXT", false},
      {"MYWAD.", "MYWAD", true},
      {"*.W?D", "X.WAD", true},
      {"*.W*", "X.WAD", true},
      {"*.*", ".", true},
      {"*.*", "..", true},
      {"*.WAD", ".", false},
      {"????????.???", "ABCDEFGH.ABC", true},
      {"?", "AB", false},
  };
  for (const MatchCase& c : cases)
    EXPECT_EQ(platform::drive::Matches(platform::drive::CompilePattern(c.pattern), c.name),
              c.matches)
        << c.pattern << " against " << c.name;
}

}  // namespace
