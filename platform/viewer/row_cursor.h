// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A text file as the viewer's screen rows, laid out one row at a time from any row start: tabs
// expanded to the next multiple of eight, lines longer than the screen wrapped onto the next
// row. Line ends are LF, CR LF or a lone CR; every other byte is a glyph of code page 437, so a
// file of escape sequences or binary shows as glyphs only. Since 80 is a multiple of eight, a
// tab never spans two rows: every row starts at a byte of the file in column 0, so an offset
// alone is enough to start laying out from there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/viewer/text_file.h"

namespace platform::viewer {

constexpr unsigned kScreenColumns = 80;
constexpr unsigned kTabWidth = 8;

class RowCursor {
 public:
  RowCursor(TextFile& file, size_t blockBytes);

  // The offset of the row start the cursor stands at.
  uint64_t Offset() const { return blockOffset_ + position_; }
  // Stands at a row start; the block in hand is kept when it holds the offset.
  void MoveTo(uint64_t offset);
  // Lays out the row that starts here into its at most 80 codes and moves past it. False at
  // the end of the text, where no row starts.
  bool NextRow(std::string& codes);
  // Moves past rows without laying them out, until `count` of them are passed or the cursor
  // stands at a row start at or past `stop`, and returns how many it passed; `ended` tells
  // whether the text ended first.
  uint64_t SkipRows(uint64_t count, uint64_t stop, bool& ended);

 private:
  bool LayOutRow(std::string* codes);
  bool HasByte();
  void SkipLineFeed();

  TextFile& file_;
  std::vector<uint8_t> block_;
  uint64_t blockOffset_ = 0;  // of block_[0] in the file
  size_t position_ = 0;       // in block_
  size_t filled_ = 0;         // bytes of block_ read
};

}  // namespace platform::viewer
