// SPDX-License-Identifier: GPL-2.0-or-later
// WindowState: the attribute, cursor and window, kept in an 8-byte heap block.
#include "screen/window_state.h"

#include "platform/console.h"
#include "platform/machine/heap.h"
#include "screen/screen_stack.h"
#include "screen/window_state_bytes.h"

// Packs the console's attribute, cursor and window into 8 bytes and unpacks them again. The handle
// functions put a heap block around that pair, while code with room of its own can call the pair
// directly. Restoring a handle also frees it, so each saved handle is good for one restore.
void StoreWindowState(uint8_t* block) {
  block[0] = crt::TextAttr();
  block[1] = crt::WhereX();
  block[2] = crt::WhereY();
  const uint16_t windMin = crt::WindMin();
  const uint16_t windMax = crt::WindMax();
  block[3] = static_cast<uint8_t>(windMin & 0xFF);
  block[4] = static_cast<uint8_t>(windMin >> 8);
  block[5] = static_cast<uint8_t>(windMax & 0xFF);
  block[6] = static_cast<uint8_t>(windMax >> 8);
  block[7] = 0;
}

void LoadWindowState(const uint8_t* block) {
  crt::SetTextAttr(block[0]);
  crt::SetWindowCorners(static_cast<uint16_t>(block[3] | block[4] << 8),
                        static_cast<uint16_t>(block[5] | block[6] << 8));
  // Comes after the corners because the saved column and row count from the window's own top left.
  crt::GotoXY(block[1], block[2]);
}

void SaveWindowState(WindowState& handle) {
  handle = static_cast<uint8_t*>(dos::GetMem(kWindowStateSize));
  // Without heap room the handle stays nullptr, and the later restore then changes nothing.
  if (handle != nullptr) StoreWindowState(handle);
}

void RestoreWindowState(WindowState handle) {
  if (handle == nullptr) return;
  LoadWindowState(handle);
  // The handle came by value, so the caller's copy still points at the freed block and must not be
  // used again.
  dos::FreeMem(handle, kWindowStateSize);
}
