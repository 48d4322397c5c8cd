#include "platform/viewer/row_cursor.h"

namespace platform::viewer {
namespace {

// DOS text files end at the first Ctrl-Z: whatever follows it is not text.
constexpr uint8_t kEndOfText = 26;

}  // namespace

RowCursor::RowCursor(TextFile& file, size_t blockBytes) : file_(file), block_(blockBytes) {}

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

bool RowCursor::NextRow(std::string* codes) {
  if (codes != nullptr) codes->clear();
  unsigned column = 0;
  while (HasByte()) {
    const uint8_t code = block_[position_];
    if (code == kEndOfText) break;
    if (code == '\n' || code == '\r') {
      ++position_;
      if (code == '\r') SkipLineFeed();
      return true;
    }
    // A full row ends before the next glyph, which starts the next row.
    if (column == kScreenColumns) return true;
    ++position_;
    const unsigned next = code == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
    if (codes != nullptr) {
      if (code == '\t')
        codes->append(next - column, ' ');
      else
        codes->push_back(static_cast<char>(code));
    }
    column = next;
  }
  return column > 0;
}

}  // namespace platform::viewer
