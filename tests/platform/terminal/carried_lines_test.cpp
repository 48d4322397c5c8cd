#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/terminal/frame_capture.h"

namespace {

using platform::terminal::CarriedLines;
using platform::terminal::GlyphSubstitutes;

// A 25-row page, blank but for the given rows (text in attribute 7 unless marked).
struct Page {
  std::array<uint8_t, 25 * 160> video{};
  Page() {
    for (unsigned i = 0; i < video.size(); i += 2) {
      video[i] = ' ';
      video[i + 1] = 7;
    }
  }
  Page& Text(unsigned row, const std::string& text, uint8_t attribute = 7) {
    for (unsigned i = 0; i < text.size(); ++i) {
      video[row * 160 + i * 2] = static_cast<uint8_t>(text[i]);
      video[row * 160 + i * 2 + 1] = attribute;
    }
    return *this;
  }
};

struct Case {
  const char* name;
  Page page;
  uint8_t cursorRow;
  std::string carried;
};

TEST(CarriedLines, CarriesTheRowsAboveTheCursorThatDifferFromTheBlankPage) {
  const GlyphSubstitutes glyphs;
  const std::vector<Case> cases = {
      {"a blank page carries nothing", Page(), 10, ""},
      {"a closing line, trailing blanks trimmed", Page().Text(0, "VANTOR v1.1   "), 1,
       "VANTOR v1.1\n"},
      {"rows at and below the cursor stay behind", Page().Text(0, "a").Text(1, "b"), 1, "a\n"},
      {"blank rows between kept, leading ones dropped",
       Page().Text(2, "one").Text(4, "two").Text(6, "three"), 9, "one\n\ntwo\n\nthree\n"},
      {"a coloured blank row differs from the page", Page().Text(3, "   ", 0x17), 5, "\n"},
      {"codes show as their glyphs", Page().Text(0, "\x1b\x07\xc9"), 1, "←•╔\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CarriedLines(c.page.video.data(), c.cursorRow, glyphs), c.carried) << c.name;
}

}  // namespace
