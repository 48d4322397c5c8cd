// SPDX-License-Identifier: GPL-2.0-or-later
// The command tail the stub builds from its stored list and its own arguments.
#include "stub/stub_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "stub/stored_field.h"
#include "tests/stub/command_tail_cases.h"

namespace {

// A stored field with the given names in slots 1, 2, ... (an empty name leaves the slot empty).
StoredField FieldWith(const std::vector<std::string>& names) {
  // Byte 0, the length, stays as delivered; the blanks then wipe the delivered name so that it
  // cannot show through.
  StoredField field = DeliveredField();
  for (unsigned i = 1; i <= kStoredFieldLength; ++i) field.bytes[i] = ' ';
  // Slots count from 0 here, so the second name starts at byte 1 + 13 = 14.
  for (unsigned slot = 0; slot < names.size(); ++slot)
    for (unsigned i = 0; i < names[slot].size(); ++i)
      field.bytes[1 + slot * kSlotCellSize + i] = static_cast<uint8_t>(names[slot][i]);
  return field;
}

std::string TailFor(const StoredField& field, const std::string& stubTail) {
  return ToString(StubCommandTail(field.bytes, ToText(stubTail)));
}

TEST(StubCommandTail, FollowsTheStoredListAndTheArguments) {
  for (const stub_testing::TailCase& c : stub_testing::TailCases())
    EXPECT_EQ(TailFor(FieldWith(c.slots), c.stubTail), c.expected) << c.name;
}

TEST(StubCommandTail, KeepsTheFirst255Characters) {
  std::vector<std::string> nine(kSlotCount, "NAMENAME.WAD");
  std::string args;
  // Far more than fits, so the cut at 255 falls among the arguments and not in the list.
  for (int i = 0; i < 300; ++i) args += "-arg" + std::to_string(i) + " ";
  std::string tail = TailFor(FieldWith(nine), args);
  ASSERT_EQ(tail.size(), 255u);
  EXPECT_EQ(tail.substr(0, 28), "/C Doom_O -file NAMENAME.WAD");
  // The list is 116 characters: the last separator is trimmed away.
  EXPECT_EQ(tail.substr(16 + 116, 7), " -arg0 ");
}

TEST(StubCommandTail, TakesTheFieldAsItStandsWhateverItHolds) {
  StoredField field = FieldWith({"low\x07.wad", "X"});
  EXPECT_EQ(TailFor(field, ""), "/C Doom_O -file low\x07.wad     X ");
  // Overwrites the separators too. With no space at the end to trim, all 9 * 13 = 117 characters
  // go into the tail.
  for (unsigned i = 1; i <= kStoredFieldLength; ++i) field.bytes[i] = 'Z';
  EXPECT_EQ(TailFor(field, "-x"), "/C Doom_O -file " + std::string(117, 'Z') + " -x");
}

TEST(StubCommandTail, ReadsNoFurtherThanTheFieldWhateverItsLengthByte) {
  uint8_t image[1 + kStoredFieldLength + 8];
  StoredField field = FieldWith({"F.WAD"});
  for (unsigned i = 0; i < sizeof field.bytes; ++i) image[i] = field.bytes[i];
  for (unsigned i = sizeof field.bytes; i < sizeof image; ++i) image[i] = 'C';  // the code
  // Claims more than the field's 117 bytes; a C in the result would show that reading ran past
  // them.
  image[0] = 255;
  EXPECT_EQ(ToString(StubListOf(image)), "F.WAD");
  // A length shorter than the field is obeyed, even in the middle of a name.
  image[0] = 3;
  EXPECT_EQ(ToString(StubListOf(image)), "F.W");
}

TEST(StubArgs, JoinsHundredsOfWordsBySingleSpaces) {
  std::string stubTail, expected;
  for (int i = 0; i < 200; ++i) stubTail += "a\t";
  // A text holds 255 characters: 127 pairs of "a" and tab make 254, and one more "a" fills it. So
  // 128 of the 200 words remain.
  for (int i = 0; i < 128; ++i) expected += i == 0 ? "a" : " a";
  EXPECT_EQ(ToString(StubArgsOf(ToText(stubTail))), expected);
}

}  // namespace
