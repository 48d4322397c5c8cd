// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// ASCII letter case, the only case DOS names, keys and option words know: every byte outside
// a-z and A-Z stays as it is, whatever the locale. Header-only and free of library calls, so the
// stub's freestanding build can use it too.
#include <cstdint>

#include "platform/base/text.h"

constexpr bool IsAsciiLetter(unsigned code) {
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}

template <typename Byte>
requires(sizeof(Byte) == 1) constexpr Byte UpperAscii(Byte c) {
  return c >= 'a' && c <= 'z' ? static_cast<Byte>(c - 'a' + 'A') : c;
}

template <typename Byte>
requires(sizeof(Byte) == 1) constexpr Byte LowerAscii(Byte c) {
  return c >= 'A' && c <= 'Z' ? static_cast<Byte>(c - 'A' + 'a') : c;
}

constexpr Text UpperAscii(Text text) {
  for (unsigned i = 0; i < text.size(); ++i) text[i] = UpperAscii(text[i]);
  return text;
}
