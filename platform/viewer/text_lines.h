#pragma once
// A text file as the viewer's screen rows: tabs expanded to the next multiple of eight, lines
// longer than the screen wrapped onto the next row. Line ends are LF, CR LF or a lone CR; every
// other byte is a glyph of code page 437, so a file of escape sequences or binary shows as
// glyphs only.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::viewer {

constexpr unsigned kScreenColumns = 80;
constexpr unsigned kTabWidth = 8;

class TextLines {
 public:
  explicit TextLines(std::span<const uint8_t> text);

  size_t size() const { return rows_.size(); }
  // One screen row of at most 80 codes.
  const std::string& operator[](size_t index) const { return rows_[index]; }

 private:
  void Put(uint8_t code);
  void EndRow();

  std::vector<std::string> rows_;
  std::string row_;
};

}  // namespace platform::viewer
