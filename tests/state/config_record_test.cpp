// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/config_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "platform/base/text_string.h"

namespace {

// The 139 bytes of a new VANTOR.CFG: five equal network entries, the normal settings, colours.
// clang-format off
constexpr uint8_t kDefaultRecordBytes[kConfigRecordSize] = {
    // BaudRate 144 (LE), ComPort 1, DeathMatch 0, PhoneNumber (16), CallPlayer 0, Skill 1,
    // Episode 1, Respawn 0, NoMonsters 0.
    144, 0, 1, 0, /* PhoneNumber */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0,
    144, 0, 1, 0, /* PhoneNumber */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0,
    144, 0, 1, 0, /* PhoneNumber */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0,
    144, 0, 1, 0, /* PhoneNumber */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0,
    144, 0, 1, 0, /* PhoneNumber */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0,
    // WarpEpisode, WarpLevel, Skill, SoundFx, Music, Sound.
    1, 1, 1, 1, 1, 1,
    // ListText, ListBack, ScreenText, ScreenBack, HeadingText, HeadingBack, CursorText, CursorBack.
    15, 1, 15, 5, 14, 8, 0, 12};
// clang-format on

TEST(ConfigRecord, DefaultsEncodeToTheBytesOfANewFile) {
  // The table has 5 entries of 25 bytes, 6 normal settings and 8 colours, 139 in all. Comparing
  // byte by byte makes a failure name the offset, which leads straight to the field.
  ConfigRecord record;
  ConfigDefaults(record);
  uint8_t bytes[kConfigRecordSize];
  EncodeConfigRecord(record, bytes);
  for (unsigned i = 0; i < kConfigRecordSize; ++i)
    EXPECT_EQ(bytes[i], kDefaultRecordBytes[i]) << "offset " << i;
}

TEST(ConfigRecord, DecodesEveryFieldFromItsOffset) {
  // Starts from zeros, so a field not set below must decode as 0.
  uint8_t bytes[kConfigRecordSize] = {};
  // Entries are 25 bytes long, so the third starts at 2 times 25.
  uint8_t* third = bytes + 50;  // NetEntry 3
  third[0] = 0x80;              // BaudRate 1152, little-endian
  third[1] = 0x04;
  third[2] = 4;
  third[3] = 1;
  // The phone number starts with its length, here 3, followed by the characters. The field takes
  // 16 bytes, offsets 4 to 19, so the next one is at 20.
  third[4] = 3;
  third[5] = '5';
  third[6] = '5';
  third[7] = '1';
  third[20] = 1;
  third[21] = 5;
  third[22] = 3;
  third[23] = 1;
  third[24] = 1;
  const uint8_t tail[] = {3, 9, 4, 0, 2, 1, 7, 6, 11, 13, 10, 9, 2, 3};
  // 125 is the end of the five entries. The 14 bytes fill the normal settings and then the
  // colours.
  for (unsigned i = 0; i < sizeof tail; ++i) bytes[125 + i] = tail[i];

  ConfigRecord record;
  DecodeConfigRecord(bytes, record);
  const NetEntry& entry = record.NetEntries[2];
  EXPECT_EQ(entry.BaudRate, 1152);
  EXPECT_EQ(entry.ComPort, 4);
  EXPECT_EQ(entry.DeathMatch, 1);
  EXPECT_EQ(PhoneNumberText(entry), Text("551"));
  EXPECT_EQ(entry.CallPlayer, 1);
  EXPECT_EQ(entry.Skill, 5);
  EXPECT_EQ(entry.Episode, 3);
  EXPECT_EQ(entry.Respawn, 1);
  EXPECT_EQ(entry.NoMonsters, 1);
  // The entry before the one filled in must still be zero, which catches an entry size or start
  // that is off.
  EXPECT_EQ(record.NetEntries[1].BaudRate, 0);
  const NormalSettings& n = record.Normal;
  // The extra parentheses keep the macro from splitting the braces at their commas. One comparison
  // covers the fields in the order they are stored.
  EXPECT_EQ((std::array{n.WarpEpisode, n.WarpLevel, n.Skill, n.SoundFx, n.Music, n.Sound}),
            (std::array<uint8_t, 6>{3, 9, 4, 0, 2, 1}));
  const ColourScheme& c = record.Colours;
  EXPECT_EQ((std::array{c.ListText, c.ListBack, c.ScreenText, c.ScreenBack, c.HeadingText,
                        c.HeadingBack, c.CursorText, c.CursorBack}),
            (std::array<uint8_t, 8>{7, 6, 11, 13, 10, 9, 2, 3}));
}

// Every byte of the record belongs to a field and is kept as stored, whatever its value.
TEST(ConfigRecord, AnyBytesSurviveDecodeAndEncodeUnchanged) {
  // The fixed seed repeats the same 50 records on each run.
  std::mt19937 random(139);
  for (int round = 0; round < 50; ++round) {
    uint8_t bytes[kConfigRecordSize];
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    ConfigRecord record;
    DecodeConfigRecord(bytes, record);
    // A second buffer, so that a byte the encoder leaves out cannot pass because the input is
    // still there.
    uint8_t again[kConfigRecordSize];
    EncodeConfigRecord(record, again);
    ASSERT_TRUE(std::equal(bytes, bytes + kConfigRecordSize, again)) << "round " << round;
  }
}

TEST(ConfigRecord, PhoneNumberLengthAboveFifteenReadsAsFifteen) {
  NetEntry entry;
  // Only 15 characters fit behind the length byte. Taking 200 at its word would read past the
  // field.
  entry.PhoneNumber[0] = 200;
  for (unsigned i = 1; i < 16; ++i) entry.PhoneNumber[i] = static_cast<uint8_t>('a' + i);
  EXPECT_EQ(PhoneNumberText(entry).size(), 15u);
  // The last character comes from byte 15 of the field, since byte 0 is the length.
  EXPECT_EQ(PhoneNumberText(entry)[14], 'a' + 15);
}

TEST(ConfigRecord, SetPhoneNumberKeepsFifteenCharactersAtMost) {
  NetEntry entry;
  // 18 characters are given and the last three, FGH, are cut off.
  SetPhoneNumber(entry, "0123456789ABCDEFGH");
  EXPECT_EQ(entry.PhoneNumber[0], 15);
  EXPECT_EQ(PhoneNumberText(entry), Text("0123456789ABCDE"));
  // A shorter number over a longer one: nothing of the earlier 15 characters may show behind the
  // two new ones.
  SetPhoneNumber(entry, "77");
  EXPECT_EQ(PhoneNumberText(entry), Text("77"));
}

}  // namespace
