// SPDX-License-Identifier: GPL-2.0-or-later
// Colours, plain and colour-coded texts, and centring.
#include "screen/colour_text.h"

#include "platform/console.h"

void SetColours(uint8_t fg, uint8_t bg) {
  crt::SetTextAttr(static_cast<uint8_t>(bg * 16 + fg));
}

void SetForeground(uint8_t fg) {
  crt::SetTextAttr(static_cast<uint8_t>((crt::TextAttr() & 0xF0) + fg));
}

void WriteAt(uint8_t x, uint8_t y, const Text& text) {
  crt::GotoXY(x, y);
  crt::Write(text);
}

void WriteAtColours(uint8_t x, uint8_t y, const Text& text, uint8_t fg, uint8_t bg) {
  crt::GotoXY(x, y);
  SetColours(fg, bg);
  crt::Write(text);
}

Text RepeatChar(uint8_t ch, uint8_t count) {
  return Text::Repeat(ch, count);
}

// Counted from the window's right edge alone, its left edge ignored, as the screens were laid
// out by it. A text longer than the count allows (a negative number of blanks) comes back
// unchanged.
Text CentreText(const Text& text, uint8_t attribute) {
  crt::SetTextAttr(attribute);
  const int rightEdge = (crt::WindMax() & 0xFF) + 1;
  const int blanks = rightEdge / 2 - static_cast<int>(text.size()) / 2;
  if (blanks <= 0) return text;
  return Text::Repeat(' ', static_cast<unsigned>(blanks)) + text;
}
