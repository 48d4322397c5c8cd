// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The emulated PC behind bios.h, console.h and device.h: one record, so that ResetMachine can
// put every part of it back at once. Only platform code sees it.
#include <cstdint>

#include "platform/bios.h"
#include "platform/spawn/keyboard_buffer.h"

namespace platform::detail {

constexpr unsigned kColumns = 80;
constexpr unsigned kRowBytes = kColumns * 2;
constexpr uint16_t kDefaultCursorType = 0x0607;  // what the BIOS sets for colour text mode 3
constexpr uint8_t kBlankAttribute = 7;

struct MachineState {
  uint8_t rows = 25;
  uint8_t video[bios::kVideoMemorySize] = {};
  uint8_t cursorColumn = 0;
  uint8_t cursorRow = 0;
  uint16_t cursorType = kDefaultCursorType;
  uint8_t border = 0;
  bool blinking = true;
  uint8_t rowLeftOutAt24 = bios::kNoRowLeftOut;
  uint8_t glyphs[256][16] = {};
  bool glyphLoaded[256] = {};
  uint8_t typematicDelay = 1;  // the BIOS defaults: 500 ms
  uint8_t typematicRate = 11;  // and 10.9 characters per second
  KeyboardBuffer keys;
  // The console's own state.
  uint8_t textAttr = kBlankAttribute;
  uint16_t windMin = 0;
  uint16_t windMax = 0;
  bool scanCodePending = false;
  uint8_t pendingScanCode = 0;
};

// The machine, set up for 25 rows before its first use.
MachineState& Machine();

// The byte offset of a cell of the visible page, or -1 when the cell lies outside it.
int CellOffset(unsigned column, unsigned row);

}  // namespace platform::detail
