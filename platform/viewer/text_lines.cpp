/*
 * Splits bytes into rows: the constructor feeds Put, which wraps, and both move row_ into rows_
 * through EndRow.
 */
#include "platform/viewer/text_lines.h"

namespace platform::viewer {

TextLines::TextLines(std::span<const uint8_t> text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t code = text[i];
    if (code == '\n') {
      EndRow();
    } else if (code == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      EndRow();
    } else if (code == '\t') {
      do Put(' ');
      while (row_.size() % kTabWidth != 0);
    } else {
      Put(code);
    }
  }
  if (!row_.empty()) EndRow();
}

void TextLines::Put(uint8_t code) {
  // Wrapping waits for the next glyph, so 80 glyphs and a line end give one row, not two.
  if (row_.size() == kScreenColumns) EndRow();
  row_ += static_cast<char>(code);
}

void TextLines::EndRow() {
  rows_.push_back(std::move(row_));
  row_.clear();
}

}  // namespace platform::viewer
