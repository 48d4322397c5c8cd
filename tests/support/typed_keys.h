// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The characters of keystrokes as the process tests write and compare them, Enter shown as "|".
// Header-only: the recording program shares it without the test library.
#include <string>

#include "platform/spawn/keyboard_buffer.h"

namespace testing_support {

inline std::string Typed(KeyboardBuffer keys) {
  std::string text;
  while (!keys.Empty()) {
    char ch = static_cast<char>(keys.Take() & 0xFF);
    text += ch == '\r' ? '|' : ch;
  }
  return text;
}

}  // namespace testing_support
