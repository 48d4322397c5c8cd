// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/base/ascii_case.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/text_string.h"

namespace {

// The letters' neighbours in the code table ('@', '[', '`', '{') and the upper half, where a
// locale's rule would fold accented letters, stay as they are.
constexpr uint8_t kMixed[] = {'a', 'z', 'A', 'Z', '0', '@', '[', '`', '{', 0x81, 0xA4, 0xE0, 'q'};
// Both tables match kMixed position by position; where they differ, the byte is a letter.
constexpr uint8_t kUpper[] = {'A', 'Z', 'A', 'Z', '0', '@', '[', '`', '{', 0x81, 0xA4, 0xE0, 'Q'};
constexpr uint8_t kLower[] = {'a', 'z', 'a', 'z', '0', '@', '[', '`', '{', 0x81, 0xA4, 0xE0, 'q'};

// Takes a reference to an array of exactly this size, so a table of another length does not
// compile.
std::string AsString(const uint8_t (&bytes)[sizeof kMixed]) {
  return std::string(reinterpret_cast<const char*>(bytes), sizeof kMixed);
}

TEST(AsciiCase, OnlyTheLettersAToZChangeInBytesTextsAndStrings) {
  for (size_t i = 0; i < sizeof kMixed; ++i) {
    EXPECT_EQ(UpperAscii(kMixed[i]), kUpper[i]) << i;
    EXPECT_EQ(LowerAscii(kMixed[i]), kLower[i]) << i;
    // Where char is signed, the bytes from 0x81 up arrive as negative values and still have to
    // come back unchanged.
    EXPECT_EQ(UpperAscii(static_cast<char>(kMixed[i])), static_cast<char>(kUpper[i])) << i;
    EXPECT_EQ(LowerAscii(static_cast<char>(kMixed[i])), static_cast<char>(kLower[i])) << i;
    // 'a' folds to 'A' and 'a', so it is a letter; '@' folds to itself both ways, so it is not.
    EXPECT_EQ(IsAsciiLetter(kMixed[i]), kUpper[i] != kLower[i]) << i;
  }
  EXPECT_EQ(UpperAscii(Text(kMixed, sizeof kMixed)), Text(kUpper, sizeof kUpper));
  EXPECT_EQ(UpperAscii(AsString(kMixed)), AsString(kUpper));
  EXPECT_EQ(LowerAscii(AsString(kMixed)), AsString(kLower));
  EXPECT_EQ(UpperAscii(Text("")), Text(""));
  EXPECT_EQ(UpperAscii(std::string()), "");
}

struct CaselessCase {
  std::string_view a, b;
  bool equal;
};

TEST(AsciiCase, CaselessEqualityFoldsOnlyTheLetters) {
  // '@' and '`', like '[' and '{', lie 32 apart just as a capital and its small letter do, so a
  // comparison that merely ignored that bit would call them equal.
  const CaselessCase cases[] = {
      {"levelname", "LevelName", true}, {"MAP01", "map01", true}, {"", "", true},
      {"map01", "map011", false},       {"@", "`", false},        {"[", "{", false},
      {"\x81", "\x9A", false},
  };
  for (const CaselessCase& c : cases) EXPECT_EQ(EqualAsciiCaseless(c.a, c.b), c.equal) << c.a;
}

}  // namespace
