/*
 * Converts the front-end's settings between a ConfigRecord and a fixed image of kConfigRecordSize
 * bytes, one field at a time at explicit offsets, so neither structure padding nor the host's byte
 * order reaches the image. The image has three parts in a row, the net entries, the normal
 * settings and the colours, and each part has an encoder and a decoder that must mirror each
 * other. A phone number is a length byte followed by its characters, which the two phone number
 * functions read and write. ConfigDefaults fills a record without any image.
 */
#include "frontend/state/config_record.h"

ConfigRecord Config;

namespace {

constexpr unsigned kNetEntrySize = 25;
constexpr unsigned kNetEntryCount = 5;
// The parts follow without gaps: five entries of 25 bytes end at 125, six settings bytes end at
// 131, and eight colour bytes end the record at 139.
constexpr unsigned kNormalSettingsOffset = 125;
constexpr unsigned kColourSchemeOffset = 131;
constexpr unsigned kPhoneNumberSize = sizeof(NetEntry{}.PhoneNumber);
// The first byte of the field is the length, so a 16-byte field holds at most 15 characters.
constexpr unsigned kPhoneNumberCapacity = kPhoneNumberSize - 1;
static_assert(kNetEntrySize * kNetEntryCount == kNormalSettingsOffset);
static_assert(kColourSchemeOffset + 8 == kConfigRecordSize);

// Low byte first: 144 is stored as 0x90, 0x00.
void PutWord(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>(value >> 8);
}

uint16_t GetWord(const uint8_t* at) {
  return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

void EncodeNetEntry(const NetEntry& entry, uint8_t* at) {
  PutWord(at + 0, entry.BaudRate);  // 0, 2 bytes
  at[2] = entry.ComPort;
  at[3] = entry.DeathMatch;
  // The whole field is copied, with the bytes behind the current length, so decoding and encoding
  // again gives back the same bytes.
  for (unsigned i = 0; i < kPhoneNumberSize; ++i) at[4 + i] = entry.PhoneNumber[i];  // 4, 16
  at[20] = entry.CallPlayer;
  at[21] = entry.Skill;
  at[22] = entry.Episode;
  at[23] = entry.Respawn;
  at[24] = entry.NoMonsters;
}

// Values are taken as they stand, without a range check; only the phone number's length is
// limited, and that when it is read as text.
void DecodeNetEntry(const uint8_t* at, NetEntry& entry) {
  entry.BaudRate = GetWord(at + 0);
  entry.ComPort = at[2];
  entry.DeathMatch = at[3];
  for (unsigned i = 0; i < kPhoneNumberSize; ++i) entry.PhoneNumber[i] = at[4 + i];
  entry.CallPlayer = at[20];
  entry.Skill = at[21];
  entry.Episode = at[22];
  entry.Respawn = at[23];
  entry.NoMonsters = at[24];
}

void EncodeNormalSettings(const NormalSettings& normal, uint8_t* at) {
  at[0] = normal.WarpEpisode;  // 125
  at[1] = normal.WarpLevel;    // 126
  at[2] = normal.Skill;        // 127
  at[3] = normal.SoundFx;      // 128
  at[4] = normal.Music;        // 129
  at[5] = normal.Sound;        // 130
}

void DecodeNormalSettings(const uint8_t* at, NormalSettings& normal) {
  normal.WarpEpisode = at[0];
  normal.WarpLevel = at[1];
  normal.Skill = at[2];
  normal.SoundFx = at[3];
  normal.Music = at[4];
  normal.Sound = at[5];
}

void EncodeColourScheme(const ColourScheme& colours, uint8_t* at) {
  at[0] = colours.ListText;     // 131
  at[1] = colours.ListBack;     // 132
  at[2] = colours.ScreenText;   // 133
  at[3] = colours.ScreenBack;   // 134
  at[4] = colours.HeadingText;  // 135
  at[5] = colours.HeadingBack;  // 136
  at[6] = colours.CursorText;   // 137
  at[7] = colours.CursorBack;   // 138
}

void DecodeColourScheme(const uint8_t* at, ColourScheme& colours) {
  colours.ListText = at[0];
  colours.ListBack = at[1];
  colours.ScreenText = at[2];
  colours.ScreenBack = at[3];
  colours.HeadingText = at[4];
  colours.HeadingBack = at[5];
  colours.CursorText = at[6];
  colours.CursorBack = at[7];
}

}  // namespace

Text PhoneNumberText(const NetEntry& entry) {
  unsigned length = entry.PhoneNumber[0];
  // A length byte from a damaged record can be as high as 255; the cap keeps the read inside the
  // field.
  if (length > kPhoneNumberCapacity) length = kPhoneNumberCapacity;
  return Text(entry.PhoneNumber + 1, length);
}

// Positions behind the new length keep what they held, as assigning a shorter string does.
void SetPhoneNumber(NetEntry& entry, const Text& number) {
  // A number longer than the field is cut, so 20 characters leave the first 15 and a length byte
  // of 15.
  unsigned length = number.size() < kPhoneNumberCapacity ? number.size() : kPhoneNumberCapacity;
  entry.PhoneNumber[0] = static_cast<uint8_t>(length);
  for (unsigned i = 0; i < length; ++i) entry.PhoneNumber[1 + i] = number[i];
}

void EncodeConfigRecord(const ConfigRecord& record, uint8_t (&bytes)[kConfigRecordSize]) {
  // Entry n starts at 25 * n; the last one, n = 4, takes bytes 100 to 124, just before the normal
  // settings.
  for (unsigned n = 0; n < kNetEntryCount; ++n)
    EncodeNetEntry(record.NetEntries[n], bytes + kNetEntrySize * n);
  EncodeNormalSettings(record.Normal, bytes + kNormalSettingsOffset);
  EncodeColourScheme(record.Colours, bytes + kColourSchemeOffset);
}

void DecodeConfigRecord(const uint8_t (&bytes)[kConfigRecordSize], ConfigRecord& record) {
  for (unsigned n = 0; n < kNetEntryCount; ++n)
    DecodeNetEntry(bytes + kNetEntrySize * n, record.NetEntries[n]);
  DecodeNormalSettings(bytes + kNormalSettingsOffset, record.Normal);
  DecodeColourScheme(bytes + kColourSchemeOffset, record.Colours);
}

void ConfigDefaults(ConfigRecord& record) {
  // Starting from a fresh record drops whatever the caller's record held, phone numbers too.
  record = ConfigRecord{};
  NetEntry& first = record.NetEntries[0];
  first.BaudRate = 144;
  first.ComPort = 1;
  first.Skill = 1;
  first.Episode = 1;
  // The first entry is the pattern for the others; the loop also assigns it to itself, which
  // changes nothing.
  for (NetEntry& entry : record.NetEntries) entry = first;
  record.Normal = NormalSettings{1, 1, 1, 1, 1, 1};
  // Both initialisers go by the order in which the structures declare their members, so reordering
  // those members would shift the defaults without a compile error.
  record.Colours = ColourScheme{15, 1, 15, 5, 14, 8, 0, 12};
}
