// SPDX-License-Identifier: GPL-2.0-or-later
// A small program on the terminal display for the end-to-end test: a double-line box with a
// title and a row of the sixteen background colours, a magenta border, then after a key a
// closing line that stays on the user's screen.
#include <cstdint>
#include <string>

#include "platform/base/text_string.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "platform/machine/device.h"
#include "platform/program.h"
#include "platform/terminal/open_terminal_display.h"
#include "screen/boxes.h"

namespace {

void Put(uint8_t column, uint8_t row, uint8_t ch, uint8_t attribute) {
  bios::SetCursorPosition(column, row);
  bios::WriteCharAttr(ch, attribute);
}

void PutText(uint8_t column, uint8_t row, const std::string& text, uint8_t attribute) {
  for (unsigned i = 0; i < text.size(); ++i)
    Put(static_cast<uint8_t>(column + i), row, static_cast<uint8_t>(text[i]), attribute);
}

void DrawBox(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom, uint8_t attribute) {
  for (uint8_t row = top; row <= bottom; ++row) {
    for (uint8_t column = left; column <= right; ++column) {
      const bool edgeRow = row == top || row == bottom;
      const bool edgeColumn = column == left || column == right;
      uint8_t ch = edgeRow ? 0xCD : edgeColumn ? 0xBA : ' ';
      if (edgeRow && edgeColumn)
        ch = row == top ? (column == left ? 0xC9 : 0xBB) : (column == left ? 0xC8 : 0xBC);
      Put(column, row, ch, attribute);
    }
  }
}

std::string Hex(uint16_t value) {
  const char* digits = "0123456789ABCDEF";
  std::string out;
  for (int shift = 12; shift >= 0; shift -= 4) out += digits[(value >> shift) & 15];
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  platform::StartProgram(argc, argv);
  if (!platform::OpenTerminalDisplay({.carryLastScreen = true})) return 1;
  bios::SetBlink(false);
  bios::SetBorderRegister(53);
  DrawBox(9, 4, 49, 11, 0x1F);
  PutText(20, 5, "BOX DEMO", 0x1E);
  for (uint8_t colour = 0; colour < 16; ++colour)
    PutText(static_cast<uint8_t>(13 + colour * 2), 8, "  ", static_cast<uint8_t>(colour << 4));
  PutText(13, 10, "Press a key", 0x1A);
  bios::SetCursorType(0x2000);
  const uint16_t key = bios::ReadKeystroke();
  crt::SetTextAttr(7);
  crt::ClrScr();
  crt::Write(ToText("terminal_box: key " + Hex(key)));
  crt::WriteLn();
  platform::EndProgram(0);
}
