// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Reading the visible page the way a person reads a screen: rows of text and rows of attributes
// over a rectangle, so that a test shows the expected screen as it looks.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// A rectangle of the screen, absolute and 1-based, both corners included.
struct Area {
  unsigned x1, y1, x2, y2;
};
// The whole of one row.
Area Row(unsigned y);

// The visible page of a screen of rows rows, character and attribute bytes.
std::vector<uint8_t> VisiblePage(unsigned rows = 25);

uint8_t CharAt(unsigned x, unsigned y);
uint8_t AttrAt(unsigned x, unsigned y);

// Rows of text as UTF-8, every code as its code page 437 glyph, but codes 0 and 255 (which show
// blank and are not a space) as "⋅".
std::vector<std::string> TextRows(const Area& area);
// The raw character codes of a row, as a byte string.
std::string RowBytes(const Area& area);

// Rows of attributes, one letter a cell, from a legend of (letter, attribute); an attribute
// missing from the legend shows as "?".
using AttributeLegend = std::vector<std::pair<char, uint8_t>>;
std::vector<std::string> AttributeRows(const Area& area, const AttributeLegend& legend);

// Expected rows: a piece count times over, and a text of shown width cells filled up to width
// with the boxes' blank fill.
inline std::string Repeat(const std::string& piece, size_t count) {
  std::string s;
  for (size_t i = 0; i < count; ++i) s += piece;
  return s;
}
inline std::string Filled(const std::string& text, size_t width, size_t cells = 0) {
  return text + Repeat("⋅", width - (cells != 0 ? cells : text.size()));
}

}  // namespace testing_support
