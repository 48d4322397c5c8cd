// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/config_record.h"

#include <cstddef>
#include <iterator>

namespace {

// Converts the configuration between its fields in memory and a fixed layout of 139 bytes: five
// network entries of 25 bytes, six bytes of normal settings from 125 and eight colours from 131.
// Encoding and decoding go through the same offset tables, while an entry's word and phone number
// are copied by code of their own. Values pass unchecked in both directions, so a reader of the
// fields must expect any byte.
constexpr unsigned kNetEntrySize = 25;
constexpr unsigned kNetEntryCount = 5;
constexpr unsigned kNormalSettingsOffset = 125;
constexpr unsigned kColourSchemeOffset = 131;
constexpr unsigned kPhoneNumberSize = sizeof(NetEntry{}.PhoneNumber);
// 5 * 25 = 125 and 131 + 8 = 139: a part that changes size stops the build here before it can
// shift the parts behind it.
static_assert(kNetEntrySize * kNetEntryCount == kNormalSettingsOffset);
static_assert(kColourSchemeOffset + 8 == kConfigRecordSize);

// Low byte first, whatever the machine's own order: 1152 is 0x0480 and is stored as 0x80, 0x04.
void PutWord(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>(value >> 8);
}

uint16_t GetWord(const uint8_t* at) {
  return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

// A one-byte field and where it stands from the start of its part of the record. The same table
// writes and reads a part, so the two cannot drift apart.
template <typename Part>
struct ByteAt {
  uint8_t Part::*field;
  uint8_t offset;
};

// The word at 0 and the phone number at 4 (16 bytes) are written apart.
constexpr ByteAt<NetEntry> kNetEntryBytes[] = {
    {&NetEntry::ComPort, 2},     {&NetEntry::DeathMatch, 3}, {&NetEntry::CallPlayer, 20},
    {&NetEntry::Skill, 21},      {&NetEntry::Episode, 22},   {&NetEntry::Respawn, 23},
    {&NetEntry::NoMonsters, 24},
};
// These 7 bytes, the 2 of the word and the 16 of the phone number make up the entry's 25, so no
// byte of it is left unwritten.
static_assert(std::size(kNetEntryBytes) == 7);

constexpr ByteAt<NormalSettings> kNormalSettingsBytes[] = {
    {&NormalSettings::WarpEpisode, 0},  // 125
    {&NormalSettings::WarpLevel, 1},    // 126
    {&NormalSettings::Skill, 2},        // 127
    {&NormalSettings::SoundFx, 3},      // 128
    {&NormalSettings::Music, 4},        // 129
    {&NormalSettings::Sound, 5},        // 130
};
static_assert(std::size(kNormalSettingsBytes) == kColourSchemeOffset - kNormalSettingsOffset);

constexpr ByteAt<ColourScheme> kColourSchemeBytes[] = {
    {&ColourScheme::ListText, 0},     // 131
    {&ColourScheme::ListBack, 1},     // 132
    {&ColourScheme::ScreenText, 2},   // 133
    {&ColourScheme::ScreenBack, 3},   // 134
    {&ColourScheme::HeadingText, 4},  // 135
    {&ColourScheme::HeadingBack, 5},  // 136
    {&ColourScheme::CursorText, 6},   // 137
    {&ColourScheme::CursorBack, 7},   // 138
};
static_assert(std::size(kColourSchemeBytes) == kConfigRecordSize - kColourSchemeOffset);

// The offsets count from the start of the part, so at must point there and not at the start of the
// record.
template <typename Part, size_t N>
void PutBytes(const Part& part, const ByteAt<Part> (&fields)[N], uint8_t* at) {
  for (const ByteAt<Part>& byte : fields) at[byte.offset] = part.*byte.field;
}

template <typename Part, size_t N>
void GetBytes(const uint8_t* at, const ByteAt<Part> (&fields)[N], Part& part) {
  for (const ByteAt<Part>& byte : fields) part.*byte.field = at[byte.offset];
}

void EncodeNetEntry(const NetEntry& entry, uint8_t* at) {
  PutWord(at + 0, entry.BaudRate);
  for (unsigned i = 0; i < kPhoneNumberSize; ++i) at[4 + i] = entry.PhoneNumber[i];
  PutBytes(entry, kNetEntryBytes, at);
}

void DecodeNetEntry(const uint8_t* at, NetEntry& entry) {
  entry.BaudRate = GetWord(at + 0);
  // The length byte is copied as it stands, even above 15, so that loading and saving leave it
  // unchanged.
  for (unsigned i = 0; i < kPhoneNumberSize; ++i) entry.PhoneNumber[i] = at[4 + i];
  GetBytes(at, kNetEntryBytes, entry);
}

}  // namespace

Text PhoneNumberText(const NetEntry& entry) {
  // A stored length of 200 gives the 15 characters at indexes 1 to 15.
  unsigned length = entry.PhoneNumber[0];
  if (length > kPhoneNumberCapacity) length = kPhoneNumberCapacity;
  return Text(entry.PhoneNumber + 1, length);
}

// Positions behind the new length keep what they held, as assigning a shorter string does.
void SetPhoneNumber(NetEntry& entry, const Text& number) {
  // A longer number loses its end: of 20 characters the first 15 are kept.
  unsigned length = number.size() < kPhoneNumberCapacity ? number.size() : kPhoneNumberCapacity;
  entry.PhoneNumber[0] = static_cast<uint8_t>(length);
  for (unsigned i = 0; i < length; ++i) entry.PhoneNumber[1 + i] = number[i];
}

void EncodeConfigRecord(const ConfigRecord& record, uint8_t (&bytes)[kConfigRecordSize]) {
  // The third entry, n = 2, takes bytes 50 to 74.
  for (unsigned n = 0; n < kNetEntryCount; ++n)
    EncodeNetEntry(record.NetEntries[n], bytes + kNetEntrySize * n);
  PutBytes(record.Normal, kNormalSettingsBytes, bytes + kNormalSettingsOffset);
  PutBytes(record.Colours, kColourSchemeBytes, bytes + kColourSchemeOffset);
}

// Each field of the record is overwritten, so nothing of its earlier content remains.
void DecodeConfigRecord(const uint8_t (&bytes)[kConfigRecordSize], ConfigRecord& record) {
  for (unsigned n = 0; n < kNetEntryCount; ++n)
    DecodeNetEntry(bytes + kNetEntrySize * n, record.NetEntries[n]);
  GetBytes(bytes + kNormalSettingsOffset, kNormalSettingsBytes, record.Normal);
  GetBytes(bytes + kColourSchemeOffset, kColourSchemeBytes, record.Colours);
}

void ConfigDefaults(ConfigRecord& record) {
  record = ConfigRecord{};
  NetEntry& first = record.NetEntries[0];
  // In hundreds of bit/s: 144 stands for 14400.
  first.BaudRate = 144;
  first.ComPort = 1;
  first.Skill = 1;
  first.Episode = 1;
  // The first entry is also assigned to itself, which changes nothing.
  for (NetEntry& entry : record.NetEntries) entry = first;
  record.Normal = NormalSettings{1, 1, 1, 1, 1, 1};
  // Values go by the order of the fields in the struct, text before back: the list gets 15 on 1,
  // the cursor 0 on 12. Reordering the struct would change these defaults without an error.
  record.Colours = ColourScheme{15, 1, 15, 5, 14, 8, 0, 12};
}
