#include "platform/terminal/frame_encoder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/cp437.h"

namespace {

using namespace platform::terminal;

// A frame of `rows` rows (the encoder does not care how many), blank in attribute 7, cursor
// hidden.
Frame BlankFrame(uint8_t rows) {
  Frame frame;
  frame.rows = rows;
  return frame;
}

void Put(Frame& frame, unsigned column, unsigned row, const std::string& text, uint8_t attribute) {
  for (unsigned i = 0; i < text.size(); ++i)
    frame.At(column + i, row) = ShowCell(static_cast<uint8_t>(text[i]), attribute, false);
}

std::string Encode(FrameEncoder& encoder, const Frame& frame, TerminalSize size = {80, 2}) {
  std::string out;
  encoder.Encode(frame, size, out);
  return out;
}

TEST(FrameEncoder, PaintsASmallScreenCompletely) {
  Frame frame = BlankFrame(2);
  Put(frame, 0, 0, "Hi", 0x1E);
  FrameEncoder encoder(ColourMode::kAnsi16);
  EXPECT_EQ(Encode(encoder, frame), "\x1b[1;1H\x1b[0;93;44mHi\x1b[37;40m" + std::string(78, ' ') +
                                        "\x1b[2;1H" + std::string(80, ' ') + "\x1b[?25l");
}

TEST(FrameEncoder, SendsOnlyAChangedCellAndKeepsTheColoursBetweenFrames) {
  Frame frame = BlankFrame(2);
  FrameEncoder encoder(ColourMode::kAnsi16);
  Encode(encoder, frame);
  Put(frame, 5, 1, "X", 0x4F);
  EXPECT_EQ(Encode(encoder, frame), "\x1b[2;6H\x1b[97;41mX");
  Put(frame, 7, 1, "Y", 0x4F);
  // The terminal's cursor is known to stand right of the X: a short move forward.
  EXPECT_EQ(Encode(encoder, frame), "\x1b[1CY");
  EXPECT_EQ(Encode(encoder, frame), "");
}

TEST(FrameEncoder, WritesAShortGapInTheSameColoursAgainRatherThanMovingOverIt) {
  Frame frame = BlankFrame(2);
  FrameEncoder encoder(ColourMode::kAnsi16);
  Encode(encoder, frame);
  Put(frame, 10, 0, "A", 0x07);
  Put(frame, 13, 0, "B", 0x07);
  Put(frame, 30, 0, "C", 0x07);
  EXPECT_EQ(Encode(encoder, frame), "\x1b[1;11HA  B\x1b[16CC");
}

TEST(FrameEncoder, UsesTheVgaPaletteInTrueColour) {
  Frame frame = BlankFrame(1);
  Put(frame, 0, 0, std::string(80, '-'), 0x1E);
  FrameEncoder encoder(ColourMode::kTrueColour);
  EXPECT_EQ(Encode(encoder, frame, {80, 1}),
            "\x1b[1;1H\x1b[0;38;2;255;255;85;48;2;0;0;170m" + std::string(80, '-') + "\x1b[?25l");
}

TEST(FrameEncoder, BlinkingAttributesBlinkOnEightBackgrounds) {
  EXPECT_EQ(ShowCell('a', 0x9F, true), (ShownCell{'a', 15, 1, true}));
  EXPECT_EQ(ShowCell('a', 0x9F, false), (ShownCell{'a', 15, 9, false}));
  Frame frame = BlankFrame(1);
  frame.At(0, 0) = ShowCell('a', 0x9F, true);
  FrameEncoder encoder(ColourMode::kAnsi16);
  EXPECT_EQ(Encode(encoder, frame, {80, 1}),
            "\x1b[1;1H\x1b[0;97;44;5ma\x1b[37;40;25m" + std::string(79, ' ') + "\x1b[?25l");
}

TEST(FrameEncoder, FillsTheBorderRightOfAndBelowTheScreenWithTheBorderColour) {
  Frame frame = BlankFrame(2);
  FrameEncoder encoder(ColourMode::kAnsi16);
  Encode(encoder, frame, {82, 3});
  frame.border = 5;
  EXPECT_EQ(Encode(encoder, frame, {82, 3}),
            "\x1b[45m\x1b[1;81H\x1b[K\x1b[2;81H\x1b[K\x1b[3;1H\x1b[J");
  EXPECT_EQ(Encode(encoder, frame, {82, 3}), "");
}

struct CursorCase {
  uint16_t cursorType;
  CursorStyle style;
  const char* bytes;  // after a frame with a hidden cursor, the cursor at column 3, row 2
};

const CursorCase kCursorCases[] = {
    {0x0100, CursorStyle::kHidden, ""},
    {0x2000, CursorStyle::kHidden, ""},
    {0x2607, CursorStyle::kHidden, ""},
    {0x0707, CursorStyle::kUnderline, "\x1b[2;3H\x1b[4 q\x1b[?25h"},
    {0x0808, CursorStyle::kBar, "\x1b[2;3H\x1b[6 q\x1b[?25h"},
    {0x0D01, CursorStyle::kBlock, "\x1b[2;3H\x1b[2 q\x1b[?25h"},
    {0x0607, CursorStyle::kBlock, "\x1b[2;3H\x1b[2 q\x1b[?25h"},
};

TEST(FrameEncoder, ShowsTheCursorTypeAsItsShape) {
  for (const CursorCase& c : kCursorCases) {
    EXPECT_EQ(CursorStyleOf(c.cursorType), c.style) << std::hex << c.cursorType;
    Frame frame = BlankFrame(2);
    FrameEncoder encoder(ColourMode::kAnsi16);
    Encode(encoder, frame);
    frame.cursor = CursorStyleOf(c.cursorType);
    frame.cursorColumn = 2;
    frame.cursorRow = 1;
    EXPECT_EQ(Encode(encoder, frame), c.bytes) << std::hex << c.cursorType;
  }
}

TEST(FrameEncoder, RepaintsEverythingAfterInvalidate) {
  Frame frame = BlankFrame(1);
  FrameEncoder encoder(ColourMode::kAnsi16);
  const std::string first = Encode(encoder, frame, {80, 1});
  encoder.Invalidate();
  EXPECT_EQ(Encode(encoder, frame, {80, 1}), first);
}

// Removes CSI sequences; what is left is what the terminal draws.
std::string DrawnText(const std::string& bytes) {
  std::string drawn;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\x1b') {
      drawn += bytes[i];
      continue;
    }
    i += 2;
    while (i < bytes.size() && (bytes[i] < 0x40 || bytes[i] > 0x7E)) ++i;
  }
  return drawn;
}

TEST(FrameEncoder, DrawsEveryCodeAsItsGlyphAndNeverSendsAControlByte) {
  Frame frame = BlankFrame(4);
  for (unsigned code = 0; code < 256; ++code)
    frame.At(code % 80, code / 80) = ShowCell(static_cast<uint8_t>(code), 7, false);
  FrameEncoder encoder(ColourMode::kAnsi16);
  const std::string drawn = DrawnText(Encode(encoder, frame, {80, 4}));
  std::string expected;
  for (unsigned code = 0; code < 320; ++code)
    AppendGlyph(expected, code < 256 ? static_cast<uint8_t>(code) : ' ');
  EXPECT_EQ(drawn, expected);
  for (char byte : drawn) EXPECT_FALSE(static_cast<uint8_t>(byte) < 0x20 || byte == 0x7F);
}

}  // namespace
