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

}  // namespace testing_support
