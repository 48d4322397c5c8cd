// SPDX-License-Identifier: GPL-2.0-or-later
// Whatever the screen holds (every character code in every attribute, loaded glyph shapes of
// any bits), the bytes the display sends are glyphs and its own sequences only; and the checker
// that the end-to-end runs use catches each way a control could slip through.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/bios.h"
#include "platform/terminal/frame_capture.h"
#include "platform/terminal/frame_encoder.h"
#include "tests/robustness/random_game.h"
#include "tests/robustness/terminal_grammar.h"
#include "tests/support/headless_machine.h"

namespace {

using namespace platform::terminal;
using robustness::FindNonGlyphBytes;

// Tries the byte checker on a table of good and bad strings, then uses the same checker on what
// the display really sends. The fixture takes video memory through the glyph substitutes and a
// captured frame to the encoder, which works from the last frame it was given. A test that encodes
// more than once must therefore change the screen in between, or too few bytes come out for the
// length check.
struct GrammarCase {
  const char* name;
  std::string bytes;
  bool allowed;
};

TEST(TerminalGrammar, TellsTheDisplaysOwnBytesFromSmuggledControls) {
  // Some literals are split because a hex escape takes in every hex digit behind it: unsplit,
  // "\x1b" and "c" would read as the single escape \x1bc. The identity query passes as a whole,
  // though its second half alone is refused.
  const GrammarCase cases[] = {
      {"plain text, CR LF", "VANTOR v1.1\r\n", true},
      {"box glyphs in UTF-8", "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90", true},
      {"code 255 as no-break space", "\xc2\xa0", true},
      {"moves, colours, modes, shape, erase",
       "\x1b[3;5H\x1b[12C\x1b[0;97;44m\x1b[?1049h\x1b[2 q\x1b[K\x1b[12X\x1b[38;5;127m", true},
      {"private modes saved, set and restored", "\x1b[?1036;1039s\x1b[?1036;1039h\x1b[?1036;1039r",
       true},
      {"BEL", "a\x07", false},
      {"backspace", "a\x08", false},
      {"window title (OSC)", "\x1b]0;owned\x07", false},
      {"bare ESC", "\x1b", false},
      {"ESC c (reset)",
       "\x1b"
       "c",
       false},
      {"the display's identity query", "\x1b[>0q\x1b[c", true},
      {"a device attributes query of its own", "\x1b[c", false},
      {"cursor report query", "\x1b[6n", false},
      {"window report query", "\x1b[21t", false},
      {"raw C1 CSI byte",
       "\x9b"
       "6n",
       false},
      {"C1 CSI in UTF-8",
       "\xc2\x9b"
       "6n",
       false},
      {"overlong UTF-8 of ESC", "\xc0\x9b", false},
      {"UTF-8 cut short", "\xe2\x94", false},
      {"DEL", "\x7f", false},
  };
  for (const GrammarCase& row : cases) {
    EXPECT_EQ(!FindNonGlyphBytes(row.bytes).has_value(), row.allowed) << row.name;
  }
}

class DisplayBytes : public ::testing::Test {
 protected:
  // The bytes that bring the terminal from the last frame to the BIOS's screen as it is.
  std::string Encode() {
    // The substitutes are refreshed before the capture, which uses them, so that a font loaded
    // since the last call counts.
    glyphs_.Refresh(bios::LoadedGlyph);
    CaptureFrame(25, bios::kNoRowLeftOut, glyphs_, frame_);
    std::string out;
    encoder_.Encode(frame_, TerminalSize{80, 25}, out);
    return out;
  }
  static void ExpectOnlyGlyphs(const std::string& bytes, const std::string& what) {
    // 80 by 25 cells make 2000, at least a byte for each. Without this an empty output would pass,
    // as it holds no fault.
    ASSERT_GE(bytes.size(), 2000u) << what << ": the screen was not sent";
    const auto fault = FindNonGlyphBytes(bytes);
    // The message is evaluated only when the expectation fails, and then fault holds a value.
    EXPECT_FALSE(fault) << what << ": " << fault->what << " at byte " << fault->offset;
  }

  testing_support::HeadlessMachine machine{25};
  GlyphSubstitutes glyphs_;
  Frame frame_;
  FrameEncoder encoder_{ColourMode::kAnsi16};
};

TEST_F(DisplayBytes, EveryCodeInEveryAttributeIsSentAsAGlyph) {
  uint8_t* video = bios::VideoMemory();
  // There are 65536 pairs of code and attribute, so 33 screens are needed; the last one wraps
  // round and repeats pairs 0 to 463.
  for (unsigned screen = 0; screen * 2000 < 65536; ++screen) {
    for (unsigned cell = 0; cell < 2000; ++cell) {
      // The low byte is the character, the high byte the attribute: cell 5 of screen 1 is pair
      // 2005, 0x07D5, so character 0xD5 in attribute 0x07. As 2000 is no multiple of 256, each
      // cell gets a different character on the next screen.
      const unsigned pair = (screen * 2000 + cell) % 65536;
      video[cell * 2] = static_cast<uint8_t>(pair & 0xFF);
      video[cell * 2 + 1] = static_cast<uint8_t>(pair >> 8);
    }
    // Blinking changes with each screen, so that attribute bit 7 is encoded both as blink and as a
    // bright background.
    bios::SetBlink(screen % 2 == 0);
    ExpectOnlyGlyphs(Encode(), "screen " + std::to_string(screen));
  }
}

TEST_F(DisplayBytes, LoadedGlyphsOfAnyShapeAreSentAsGlyphs) {
  // A fixed seed gives the same shapes in each run.
  std::mt19937 random(7);
  uint8_t shapes[256 * 16];
  for (uint8_t& row : shapes) row = static_cast<uint8_t>(random());
  bios::LoadUserFont(shapes, 16, 256, 0);
  uint8_t* video = bios::VideoMemory();
  for (unsigned cell = 0; cell < 2000; ++cell) {
    // Cut to 8 bits, the cell number runs through all 256 codes more than seven times.
    video[cell * 2] = static_cast<uint8_t>(cell);
    video[cell * 2 + 1] = static_cast<uint8_t>(robustness::Roll(random, 256));
  }
  ExpectOnlyGlyphs(Encode(), "loaded glyphs");
}

}  // namespace
