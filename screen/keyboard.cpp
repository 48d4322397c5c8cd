// SPDX-License-Identifier: GPL-2.0-or-later
// Keyboard and cursor services, and the toolkit's start of program.
#include "screen/keyboard.h"

#include "platform/bios.h"
#include "screen/key_codes.h"
#include "screen/screen_stack.h"
#include "screen/screen_state.h"

// Kept from DOS: a typed character of code 128 or more reads like the extended key whose scan
// code is 128 less; the one-byte code cannot tell them apart.
uint8_t ReadKeyCode() {
  const uint16_t keystroke = bios::ReadKeystroke();
  const auto ch = static_cast<uint8_t>(keystroke & 0xFF);
  if (ch != 0) return ch;
  return KeyCodeOfScan(static_cast<uint8_t>(keystroke >> 8));
}

// A keystroke that does not fit in the buffer is lost without notice.
void StoreKey(uint16_t code) {
  bios::StoreKeystroke(code);
}

bool KeyWaiting() {
  return (dos::CheckInputStatus() & 0xFE) != 0;
}

void SetFastTypematic() {
  bios::SetTypematic(0, 0);
}

uint16_t GetCursorShape() {
  return bios::CursorType();
}
void SetCursorShape(uint16_t shape) {
  bios::SetCursorType(shape);
}

namespace {

bool IsKnownRowCount(uint8_t rows) {
  constexpr uint8_t kKnown[] = {23, 24, 25, 42, 43, 49, 50};
  for (uint8_t known : kKnown) {
    if (rows == known) return true;
  }
  return false;
}

}  // namespace

void InitScreenToolkit() {
  EmptyScreenSlots();
  if (!IsKnownRowCount(ScreenRows)) ScreenRows = 50;
  SetFastTypematic();
}
