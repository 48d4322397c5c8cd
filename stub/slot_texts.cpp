#include "stub/slot_texts.h"

namespace {

void RemoveSpaces(SlotText& slot) {
  for (int space = slot.FindChar(' '); space >= 0; space = slot.FindChar(' '))
    slot.Delete(static_cast<unsigned>(space), 1);
}

void UpperCase(SlotText& slot) {
  for (unsigned i = 0; i < slot.size(); ++i)
    if (slot[i] >= 'a' && slot[i] <= 'z') slot[i] = static_cast<uint8_t>(slot[i] - 'a' + 'A');
}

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
    RemoveSpaces(slot);
    UpperCase(slot);
  }
}

bool WriteSlots(dos::File& stub, const SlotList& slots) {
  dos::Seek(stub, kFirstCellOffset);
  bool written = dos::IoResult() == 0;
  for (unsigned n = 1; n <= kSlotCount; ++n) {
    written = dos::BlockWrite(stub, slots[n].data(), kSlotNameLength) == kSlotNameLength &&
              dos::IoResult() == 0 && written;
    SkipSeparator(stub);
    written = dos::IoResult() == 0 && written;
  }
  return written;
}
