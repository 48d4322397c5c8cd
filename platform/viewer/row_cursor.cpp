// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/viewer/row_cursor.h"

#include <algorithm>
#include <array>

namespace platform::viewer {
namespace {

// DOS text files end at the first Ctrl-Z: whatever follows it is not text.
constexpr uint8_t kEndOfText = 26;

// The codes that are one glyph of one column; the others end a row or the text, or are tabs.
constexpr std::array<bool, 256> kPlainGlyphs = [] {
  std::array<bool, 256> plain{};
  plain.fill(true);
  for (const uint8_t code : {uint8_t{'\n'}, uint8_t{'\r'}, uint8_t{'\t'}, kEndOfText})
    plain[code] = false;
  return plain;
}();

}  // namespace

RowCursor::RowCursor(TextFile& file, size_t blockBytes)
    : file_(file), block_(std::max<size_t>(blockBytes, 1)) {}

void RowCursor::MoveTo(uint64_t offset) {
  if (offset >= blockOffset_ && offset - blockOffset_ <= filled_) {
    position_ = static_cast<size_t>(offset - blockOffset_);
    return;
  }
  blockOffset_ = offset;
  position_ = filled_ = 0;
}

// Reads the next block once the one in hand is used up; false at the end of the file.
bool RowCursor::HasByte() {
  if (position_ < filled_) return true;
  blockOffset_ += filled_;
  position_ = 0;
  filled_ = file_.ReadAt(blockOffset_, block_);
  return filled_ > 0;
}

void RowCursor::SkipLineFeed() {
  if (HasByte() && block_[position_] == '\n') ++position_;
}

// Runs of plain glyphs are taken at once, since most of a text is made of them and counting
// the rows of a large file up to its end must be quick.
inline bool RowCursor::LayOutRow(std::string* codes) {
  if (codes != nullptr) codes->clear();
  unsigned column = 0;
  while (HasByte()) {
    const uint8_t* run = block_.data() + position_;
    const size_t room = std::min<size_t>(filled_ - position_, kScreenColumns - column);
    size_t length = 0;
    while (length < room && kPlainGlyphs[run[length]]) ++length;
    if (codes != nullptr) codes->append(reinterpret_cast<const char*>(run), length);
    position_ += length;
    column += static_cast<unsigned>(length);
    if (position_ == filled_) continue;
    const uint8_t code = block_[position_];
    if (code == kEndOfText) break;
    if (code == '\n' || code == '\r') {
      ++position_;
      if (code == '\r') SkipLineFeed();
      return true;
    }
    // A full row ends before the next glyph, which starts the next row.
    if (column == kScreenColumns) return true;
    ++position_;  // a tab, which never passes the row's end
    const unsigned next = (column / kTabWidth + 1) * kTabWidth;
    if (codes != nullptr) codes->append(next - column, ' ');
    column = next;
  }
  return column > 0;
}

bool RowCursor::NextRow(std::string& codes) {
  return LayOutRow(&codes);
}

uint64_t RowCursor::SkipRows(uint64_t count, uint64_t stop, bool& ended) {
  uint64_t passed = 0;
  ended = false;
  while (passed < count && Offset() < stop) {
    if (!LayOutRow(nullptr)) {
      ended = true;
      break;
    }
    ++passed;
  }
  return passed;
}

}  // namespace platform::viewer
