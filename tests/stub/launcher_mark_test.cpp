// SPDX-License-Identifier: GPL-2.0-or-later
// The mark a launcher leaves in its child's environment and finds again when it runs under
// itself.
#include "stub/launcher_mark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stub/stored_field.h"

namespace {

std::vector<uint8_t> Image(unsigned size, uint8_t fill) {
  return std::vector<uint8_t>(size, fill);
}

std::string MarkOf(const std::vector<uint8_t>& image) {
  return MarkOfImage(image.data(), static_cast<unsigned>(image.size())).hex;
}

// Copies of one launcher differ only in their stored lists; anything else is another image.
TEST(LauncherMarkTest, LeavesTheStoredListOutOfTheImage) {
  const std::vector<uint8_t> image = Image(600, 0x90);
  std::vector<uint8_t> otherList = image;
  for (int i = kStoredFieldOffset; i < kStoredFieldEnd; ++i) otherList[i] = 'Z';
  std::vector<uint8_t> beforeList = image, afterList = image;
  beforeList[kStoredFieldOffset - 1] ^= 1;
  afterList[kStoredFieldEnd] ^= 1;
  EXPECT_EQ(MarkOf(image).size(), 16u);
  EXPECT_EQ(MarkOf(otherList), MarkOf(image));
  EXPECT_NE(MarkOf(beforeList), MarkOf(image));
  EXPECT_NE(MarkOf(afterList), MarkOf(image));
}

struct HoldsCase {
  const char* value;  // nullptr: unset
  bool holds;
};

TEST(LauncherMarkTest, FindsTheMarkOnlyAsAWholeEntryOfTheList) {
  LauncherMark mark = MarkOfImage(Image(300, 1).data(), 300);
  const std::string own = mark.hex;
  const std::string longer = own + "0", shorter = own.substr(0, 15);
  const std::string values[] = {
      own,       "0123456789abcdef:" + own, own + ":0123456789abcdef", longer, shorter,
      "x" + own, ":" + shorter + ":"};
  const HoldsCase cases[] = {
      {values[0].c_str(), true},  {values[1].c_str(), true},
      {values[2].c_str(), true},  {values[3].c_str(), false},
      {values[4].c_str(), false}, {values[5].c_str(), false},
      {values[6].c_str(), false}, {"", false},
      {nullptr, false},
  };
  for (const HoldsCase& c : cases)
    EXPECT_EQ(HoldsMark(c.value, mark), c.holds) << (c.value ? c.value : "unset");
}

// The marks of every launcher up the chain go on, so that A under B under A is caught too; an
// inherited variable is replaced where it stands, and a chain too deep for the entry keeps its
// newest whole marks.
TEST(LauncherMarkTest, PutsItsMarkInFrontOfTheInheritedOnes) {
  LauncherMark mark = MarkOfImage(Image(300, 2).data(), 300);
  const std::string own = mark.hex;
  std::string deep = "VANTOR_LAUNCHERS=";
  for (int i = 0; i < 40; ++i)
    deep += (i ? ":" : "") + std::string(16, static_cast<char>('a' + i % 6));
  std::string inherited = "VANTOR_LAUNCHERS=0123456789abcdef", other = "HOME=/root";
  char entry[kMarkEntryCapacity];
  char* withMark[] = {other.data(), inherited.data(), nullptr};
  EXPECT_EQ(MarkedEnvironment(withMark, mark, entry), withMark);
  EXPECT_EQ(std::string(withMark[1]), "VANTOR_LAUNCHERS=" + own + ":0123456789abcdef");
  EXPECT_EQ(withMark[0], other.data());

  char* withDeep[] = {deep.data(), nullptr};
  MarkedEnvironment(withDeep, mark, entry);
  const std::string cut = withDeep[0];
  EXPECT_LT(cut.size(), kMarkEntryCapacity);
  EXPECT_EQ(cut.substr(0, 17 + 16 + 1), "VANTOR_LAUNCHERS=" + own + ":");
  EXPECT_EQ((cut.size() - 17 + 1) % 17, 0u) << cut;  // whole marks only

  char* without[] = {other.data(), nullptr};
  char* const* added = MarkedEnvironment(without, mark, entry);
  ASSERT_NE(added, without);
  EXPECT_EQ(std::string(added[0]), other);
  EXPECT_EQ(std::string(added[1]), "VANTOR_LAUNCHERS=" + own);
  EXPECT_EQ(added[2], nullptr);
}

}  // namespace
