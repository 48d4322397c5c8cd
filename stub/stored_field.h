// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where the stored WAD list lies in the stub's file: a length-prefixed text of nine 13-byte cells
// (12 name positions and a separator) right behind the 144-byte executable header. Free of
// library calls: the stub's freestanding build reads its own image through it.
#include <cstdint>

// The largest DOOM.EXE, in bytes, that is taken for the stub.
constexpr int32_t StubSizeLimit = 50000;

constexpr int32_t kStoredFieldOffset = 144;  // the length byte
constexpr uint8_t kStoredFieldLength = 117;
constexpr int32_t kFirstCellOffset = kStoredFieldOffset + 1;
constexpr unsigned kSlotCount = 9;
constexpr unsigned kSlotNameLength = 12;
constexpr unsigned kSlotCellSize = kSlotNameLength + 1;
constexpr int32_t kStoredFieldEnd = kFirstCellOffset + kSlotCount * kSlotCellSize;
static_assert(kSlotCount * kSlotCellSize == kStoredFieldLength);
static_assert(kStoredFieldEnd == 262);

// The field as the stub is delivered: a sample name in slot 1, spaces in every other position
// and in the separators.
constexpr char kSampleSlotName[] = "SAMPLE01.WAD";
static_assert(sizeof kSampleSlotName - 1 == kSlotNameLength);

struct StoredField {
  uint8_t bytes[1 + kStoredFieldLength];
};
constexpr StoredField DeliveredField() {
  StoredField field{};
  field.bytes[0] = kStoredFieldLength;
  for (unsigned i = 1; i <= kStoredFieldLength; ++i) field.bytes[i] = ' ';
  for (unsigned i = 0; i < kSlotNameLength; ++i)
    field.bytes[1 + i] = static_cast<uint8_t>(kSampleSlotName[i]);
  return field;
}
