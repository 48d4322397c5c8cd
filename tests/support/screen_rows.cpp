// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/screen_rows.h"

#include "platform/base/cp437.h"
#include "platform/bios.h"

namespace testing_support {
namespace {

// Codes 0 and 255 show blank but are not a space; a sign outside the character set marks them.
void AppendShown(std::string& row, uint8_t code) {
  if (code == 0 || code == 255) {
    row += "⋅";
    return;
  }
  AppendGlyph(row, code);
}

// A cell is two bytes, character then attribute, so a row of 80 cells takes 160. Coordinates start
// at 1, and 0 would wrap the unsigned subtraction: x = 3, y = 2 gives 160 + 4 = 164.
unsigned Offset(unsigned x, unsigned y) {
  return (y - 1) * 160 + (x - 1) * 2;
}

char Letter(uint8_t attribute, const AttributeLegend& legend) {
  // The first match wins when a legend lists an attribute twice.
  for (const auto& [letter, value] : legend) {
    if (value == attribute) return letter;
  }
  return '?';
}

}  // namespace

std::vector<uint8_t> VisiblePage(unsigned rows) {
  const uint8_t* video = bios::VideoMemory();
  // A copy, so later output leaves it unchanged; 25 rows make 4000 bytes.
  return std::vector<uint8_t>(video, video + rows * 160);
}

Area Row(unsigned y) {
  return {1, y, 80, y};
}

uint8_t CharAt(unsigned x, unsigned y) {
  return bios::VideoMemory()[Offset(x, y)];
}
uint8_t AttrAt(unsigned x, unsigned y) {
  return bios::VideoMemory()[Offset(x, y) + 1];
}

std::vector<std::string> TextRows(const Area& area) {
  std::vector<std::string> rows;
  for (unsigned y = area.y1; y <= area.y2; ++y) {
    std::string row;
    // A string can be longer than its row has cells, as glyphs outside ASCII take several bytes in
    // UTF-8.
    for (unsigned x = area.x1; x <= area.x2; ++x) AppendShown(row, CharAt(x, y));
    rows.push_back(row);
  }
  return rows;
}

std::string RowBytes(const Area& area) {
  std::string bytes;
  // Only row y1 is read, whatever y2 says, and codes 0 and 255 stay as they are.
  for (unsigned x = area.x1; x <= area.x2; ++x) bytes += static_cast<char>(CharAt(x, area.y1));
  return bytes;
}

std::vector<std::string> AttributeRows(const Area& area, const AttributeLegend& legend) {
  std::vector<std::string> rows;
  for (unsigned y = area.y1; y <= area.y2; ++y) {
    std::string row;
    for (unsigned x = area.x1; x <= area.x2; ++x) row += Letter(AttrAt(x, y), legend);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace testing_support
