// The eight screen slots: copies of the visible page in heap blocks, or, when the heap has no
// room, in the adapter's memory beyond the visible page.
#include "screen/screen_stack.h"

#include "platform/bios.h"
#include "platform/machine/heap.h"
#include "screen/window_state_bytes.h"

uint8_t ScreenRows = 0;

namespace {

constexpr unsigned kSlots = 8;
// Numbered 1 to 8. Each slot keeps the size of its copy, so that a change of ScreenRows between
// save and restore can neither copy past the block nor give back the wrong amount of heap.
uint8_t* slots[kSlots + 1] = {};
uint16_t slotPageBytes[kSlots + 1] = {};

bool IsSlot(uint8_t slot) {
  return slot >= 1 && slot <= kSlots;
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
  dos::FreeMem(slots[slot], static_cast<uint16_t>(slotPageBytes[slot] + kWindowStateSize));
  slots[slot] = nullptr;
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
  for (uint8_t*& slot : slots) slot = nullptr;
}

// Saving into a slot that still holds a block gives that block back first, so it is not lost.
void SaveScreen(uint8_t slot) {
  if (!IsSlot(slot)) return;
  if (slots[slot] != nullptr) ReleaseSlot(slot);
  slots[slot] = static_cast<uint8_t*>(dos::GetMem(BlockBytes()));
  if (slots[slot] != nullptr) {
    slotPageBytes[slot] = PageBytes();
    CopyWords(bios::VideoMemory(), slots[slot], PageBytes());
    StoreWindowState(slots[slot] + PageBytes());
  } else if (uint8_t* copy = OffScreenCopy(slot)) {
    CopyWords(bios::VideoMemory(), copy, PageBytes());
  }
}

void RestoreScreen(uint8_t slot) {
  if (!IsSlot(slot)) return;
  if (slots[slot] != nullptr) {
    CopyWords(slots[slot], bios::VideoMemory(), slotPageBytes[slot]);
    LoadWindowState(slots[slot] + slotPageBytes[slot]);
    ReleaseSlot(slot);
  } else if (const uint8_t* copy = OffScreenCopy(slot)) {
    CopyWords(copy, bios::VideoMemory(), PageBytes());
  }
}
