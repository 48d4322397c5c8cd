// SPDX-License-Identifier: GPL-2.0-or-later
// The small text operations the screens share.
#include "screen/text_ops.h"

#include <cstdint>

Text NumberToText(int32_t n) {
  // Counted in 64 bits so that the most negative value has a magnitude too.
  int64_t magnitude = n < 0 ? -static_cast<int64_t>(n) : n;
  uint8_t digits[10];
  unsigned count = 0;
  do {
    digits[count++] = static_cast<uint8_t>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  Text text = n < 0 ? Text("-") : Text();
  while (count > 0) text.Append(digits[--count]);
  return text;
}

namespace {

bool IsDigit(uint8_t ch) {
  return ch >= '0' && ch <= '9';
}

}  // namespace

// Leading blanks and one sign are allowed; anything else that is not a digit, no digits at all,
// or a value outside 32 bits gives 0.
int32_t TextToNumber(const Text& text) {
  unsigned i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  if (i == text.size()) return 0;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return 0;
    value = value * 10 + (text[i] - '0');
    if (value > int64_t{INT32_MAX} + 1) return 0;
  }
  if (negative) value = -value;
  return value > INT32_MAX ? 0 : static_cast<int32_t>(value);
}

Text YesNo(bool flag) {
  return flag ? Text("Yes") : Text("No ");
}

Text PadRight(const Text& text, uint8_t width) {
  Text padded = text;
  while (padded.size() < width) padded.Append(' ');
  return padded;
}
