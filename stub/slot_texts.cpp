// SPDX-License-Identifier: GPL-2.0-or-later
#include "stub/slot_texts.h"

#include "platform/base/ascii_case.h"

namespace {

void SkipSeparator(dos::File& stub) {
  dos::Seek(stub, dos::FilePos(stub) + 1);
}

}  // namespace

void ReadSlots(dos::File& stub, SlotList& slots) {
  dos::Seek(stub, kFirstCellOffset);
  dos::IoResult();
  for (unsigned n = 1; n <= kSlotCount; ++n) {
    // Spaces first, so that a read cut short leaves spaces behind the name, never old bytes.
    SlotText& slot = slots[n] = Text::Repeat(' ', Text::kCapacity);
    slot.SetLength(dos::BlockRead(stub, slot.data(), kSlotNameLength));
    dos::IoResult();
    SkipSeparator(stub);
    dos::IoResult();
    slot = UpperAscii(WithoutSpaces(slot));
  }
}

// One write puts all nine cells in, so a kill leaves either the old names or the new ones. The
// separators between the cells go back with the values they hold; the last one is not part of
// the write.
bool WriteSlots(dos::File& stub, const SlotList& slots) {
  constexpr uint16_t kCellsLength = kSlotCount * kSlotCellSize - 1;
  uint8_t old[kCellsLength];
  dos::Seek(stub, kFirstCellOffset);
  bool read = dos::IoResult() == 0;
  read = dos::BlockRead(stub, old, kCellsLength) == kCellsLength && dos::IoResult() == 0 && read;
  if (!read) return false;
  uint8_t cells[kCellsLength];
  for (unsigned i = 0; i < kCellsLength; ++i) {
    const unsigned slot = i / kSlotCellSize + 1, position = i % kSlotCellSize;
    cells[i] = position < kSlotNameLength ? slots[slot].data()[position] : old[i];
  }
  dos::Seek(stub, kFirstCellOffset);
  bool written = dos::IoResult() == 0;
  const uint16_t count = dos::BlockWrite(stub, cells, kCellsLength);
  if (dos::IoResult() == 0 && written && count == kCellsLength) return true;
  // A write cut short (a file size limit) gets its old bytes back: the field is never half new.
  dos::Seek(stub, kFirstCellOffset);
  dos::BlockWrite(stub, old, count);
  dos::IoResult();
  return false;
}
