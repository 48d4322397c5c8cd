// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The 139-byte configuration record of VANTOR.CFG, held in memory field by field. The bytes on
// disk are read and written at their offsets by EncodeConfigRecord and DecodeConfigRecord.
#include <cstdint>

#include "platform/base/text.h"

// The digits a phone number holds, behind its length byte.
constexpr unsigned kPhoneNumberCapacity = 15;

struct NetEntry {
  uint16_t BaudRate = 0;  // hundreds of bit/s
  uint8_t ComPort = 0;
  uint8_t DeathMatch = 0;
  uint8_t PhoneNumber[kPhoneNumberCapacity + 1] = {};  // length byte first, kept as stored
  uint8_t CallPlayer = 0;
  uint8_t Skill = 0;
  uint8_t Episode = 0;
  uint8_t Respawn = 0;
  uint8_t NoMonsters = 0;
};

struct NormalSettings {
  uint8_t WarpEpisode = 0;
  uint8_t WarpLevel = 0;
  uint8_t Skill = 0;
  uint8_t SoundFx = 0;
  uint8_t Music = 0;
  uint8_t Sound = 0;
};

struct ColourScheme {
  uint8_t ListText = 0;
  uint8_t ListBack = 0;
  uint8_t ScreenText = 0;
  uint8_t ScreenBack = 0;
  uint8_t HeadingText = 0;
  uint8_t HeadingBack = 0;
  uint8_t CursorText = 0;
  uint8_t CursorBack = 0;
};

struct ConfigRecord {
  NetEntry NetEntries[5];  // entry n at index n - 1
  NormalSettings Normal;
  ColourScheme Colours;
};

constexpr unsigned kConfigRecordSize = 139;

// The phone number as a text; a stored length above the capacity reads as the capacity, so
// nothing outside the record is ever read.
Text PhoneNumberText(const NetEntry& entry);
void SetPhoneNumber(NetEntry& entry, const Text& number);

void EncodeConfigRecord(const ConfigRecord& record, uint8_t (&bytes)[kConfigRecordSize]);
void DecodeConfigRecord(const uint8_t (&bytes)[kConfigRecordSize], ConfigRecord& record);
// All fields 0, then the defaults of a new file.
void ConfigDefaults(ConfigRecord& record);
