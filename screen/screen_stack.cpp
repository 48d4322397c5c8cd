// SPDX-License-Identifier: GPL-2.0-or-later
// The eight screen slots: copies of the visible page in heap blocks, or, when the heap has no
// room, in the adapter's memory beyond the visible page.
#include "screen/screen_stack.h"

#include "platform/bios.h"
#include "platform/machine/heap.h"
#include "screen/screen_state.h"
#include "screen/window_state_bytes.h"

namespace {

bool IsSlot(uint8_t slot) {
  return slot >= 1 && slot <= kScreenSlots;
}

uint8_t*& SlotBlock(uint8_t slot) {
  return CurrentScreenState().slots[slot];
}
uint16_t& SlotPageBytes(uint8_t slot) {
  return CurrentScreenState().slotPageBytes[slot];
}

// A screen copy covers ScreenRows rows, but never more than the adapter holds.
uint16_t PageBytes() {
  const unsigned bytes = ScreenRows * 160u;
  return static_cast<uint16_t>(bytes < bios::kVideoMemorySize ? bytes : bios::kVideoMemorySize);
}
uint16_t BlockBytes() {
  return static_cast<uint16_t>(PageBytes() + kWindowStateSize);
}

// The off-screen copy of a slot, or nullptr when it would reach past the adapter's 32 KB; such
// a save is dropped, as there is nowhere sound to put it.
uint8_t* OffScreenCopy(uint8_t slot) {
  const unsigned offset = PageBytes() * unsigned{slot};
  if (offset + PageBytes() > bios::kVideoMemorySize) return nullptr;
  return bios::VideoMemory() + offset;
}

void ReleaseSlot(uint8_t slot) {
  dos::FreeMem(SlotBlock(slot), static_cast<uint16_t>(SlotPageBytes(slot) + kWindowStateSize));
  SlotBlock(slot) = nullptr;
}

}  // namespace

void CopyWords(const void* source, void* destination, uint16_t byteCount) {
  const auto* from = static_cast<const uint8_t*>(source);
  auto* to = static_cast<uint8_t*>(destination);
  for (unsigned i = 0; i + 1 < byteCount; i += 2) {
    to[i] = from[i];
    to[i + 1] = from[i + 1];
  }
}

void EmptyScreenSlots() {
  for (uint8_t*& slot : CurrentScreenState().slots) slot = nullptr;
}

// Saving into a slot that still holds a block gives that block back first, so it is not lost.
void SaveScreen(uint8_t slot) {
  if (!IsSlot(slot)) return;
  uint8_t*& block = SlotBlock(slot);
  if (block != nullptr) ReleaseSlot(slot);
  block = static_cast<uint8_t*>(dos::GetMem(BlockBytes()));
  if (block != nullptr) {
    SlotPageBytes(slot) = PageBytes();
    CopyWords(bios::VideoMemory(), block, PageBytes());
    StoreWindowState(block + PageBytes());
  } else if (uint8_t* copy = OffScreenCopy(slot)) {
    CopyWords(bios::VideoMemory(), copy, PageBytes());
  }
}

void RestoreScreen(uint8_t slot) {
  if (!IsSlot(slot)) return;
  if (const uint8_t* block = SlotBlock(slot)) {
    CopyWords(block, bios::VideoMemory(), SlotPageBytes(slot));
    LoadWindowState(block + SlotPageBytes(slot));
    ReleaseSlot(slot);
  } else if (const uint8_t* copy = OffScreenCopy(slot)) {
    CopyWords(copy, bios::VideoMemory(), PageBytes());
  }
}
