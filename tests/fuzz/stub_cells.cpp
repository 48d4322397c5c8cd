// SPDX-License-Identifier: GPL-2.0-or-later
// A DOOM.EXE holding any bytes: ReadSlots gives nine names of at most 12 characters with no
// space and no lower-case letter, WriteSlots of those names changes no byte of a full-sized file
// outside the nine name cells, and reading them back gives the same names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/dos_files.h"
#include "state/front_end_state.h"
#include "stub/slot_texts.h"
#include "tests/fuzz/scratch_files.h"

namespace {

using fuzz::Bytes;

bool InNameCell(size_t offset) {
  if (offset < static_cast<size_t>(kFirstCellOffset)) return false;
  const size_t inField = offset - static_cast<size_t>(kFirstCellOffset);
  return inField < kSlotCount * kSlotCellSize && inField % kSlotCellSize < kSlotNameLength;
}

void CheckNames() {
  for (unsigned slot = 1; slot <= kSlotCount; ++slot) {
    const SlotText& name = SlotTexts[slot];
    if (name.size() > kSlotNameLength) std::abort();
    for (unsigned i = 0; i < name.size(); ++i)
      if (name[i] == ' ' || (name[i] >= 'a' && name[i] <= 'z')) std::abort();
  }
}

bool OpenStub(dos::File& stub) {
  dos::Reset(stub, "DOOM.EXE", 1);
  return dos::IoResult() == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterScratchDirectory("vantor-fuzz-stub");
  const Bytes original(data, data + size);
  fuzz::WriteBytes("DOOM.EXE", original);
  dos::File stub;
  if (!OpenStub(stub)) std::abort();
  ReadSlots(stub, SlotTexts);
  CheckNames();
  SlotText names[kSlotCount + 1];
  for (unsigned slot = 1; slot <= kSlotCount; ++slot) names[slot] = SlotTexts[slot];
  const bool written = WriteSlots(stub, SlotTexts);
  dos::Close(stub);
  dos::IoResult();
  if (size < static_cast<size_t>(kStoredFieldEnd)) return 0;
  if (!written) std::abort();
  const Bytes after = fuzz::ReadBytes("DOOM.EXE");
  if (after.size() != original.size()) std::abort();
  for (size_t i = 0; i < size; ++i)
    if (after[i] != original[i] && !InNameCell(i)) std::abort();
  if (!OpenStub(stub)) std::abort();
  ReadSlots(stub, SlotTexts);
  dos::Close(stub);
  dos::IoResult();
  for (unsigned slot = 1; slot <= kSlotCount; ++slot)
    if (!(SlotTexts[slot] == names[slot])) std::abort();
  return 0;
}
