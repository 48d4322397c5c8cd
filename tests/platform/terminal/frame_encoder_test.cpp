// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/frame_encoder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/base/cp437.h"

namespace {

using namespace platform::terminal;

// A frame of `rows` rows (the encoder does not care how many), blank in attribute 7, cursor
// hidden.
Frame BlankFrame(uint8_t rows) {
  // Only the row count is set here; the blank cells and the hidden cursor rely on the defaults of
  // Frame.
  Frame frame;
  frame.rows = rows;
  return frame;
}

// Blinking is off for these cells, so bit 7 of the attribute would select a bright background. The
// text has to end by column 79.
void Put(Frame& frame, unsigned column, unsigned row, const std::string& text, uint8_t attribute) {
  for (unsigned i = 0; i < text.size(); ++i)
    frame.At(column + i, row) = ShowCell(static_cast<uint8_t>(text[i]), attribute, false);
}

// The encoder remembers what it last sent, so a second call with the same encoder returns only the
// changes. The size is columns, then rows.
std::string Encode(FrameEncoder& encoder, const Frame& frame, TerminalSize size = {80, 2}) {
  std::string out;
  encoder.Encode(frame, size, out);
  return out;
}

// Erasing with X does not move the cursor, so the 78 blanks after "Hi" are followed by a carriage
// return and line feed to reach the second row.
TEST(FrameEncoder, PaintsASmallScreenCompletely) {
  Frame frame = BlankFrame(2);
  Put(frame, 0, 0, "Hi", 0x1E);
  FrameEncoder encoder(ColourMode::kAnsi16);
  // Long runs of blanks are erased in their background; a blank keeps the pen's foreground.
  EXPECT_EQ(Encode(encoder, frame),
            "\x1b[1;1H\x1b[0;93;44mHi\x1b[40m\x1b[78X\r\n\x1b[80X\x1b[?25l");
}

// X at column 5 leaves the cursor at column 6, so Y at column 7 needs a move of one. The blank
// between them has another background and is not rewritten, and the colours of X still hold for Y.
TEST(FrameEncoder, SendsOnlyAChangedCellAndKeepsTheColoursBetweenFrames) {
  Frame frame = BlankFrame(2);
  FrameEncoder encoder(ColourMode::kAnsi16);
  // The bytes are dropped: this call only makes the blank frame the state that later calls are
  // compared with.
  Encode(encoder, frame);
  Put(frame, 5, 1, "X", 0x4F);
  // The erase of the second row left the terminal's cursor at its start.
  EXPECT_EQ(Encode(encoder, frame), "\x1b[5C\x1b[97;41mX");
  Put(frame, 7, 1, "Y", 0x4F);
  // The terminal's cursor is known to stand right of the X: a short move forward.
  EXPECT_EQ(Encode(encoder, frame), "\x1b[1CY");
  EXPECT_EQ(Encode(encoder, frame), "");
}

// The two blanks between A and B cost two bytes, less than the four of a move. After B the cursor
// is at column 14, so C at column 30 is reached by a move of 16, which is shorter than 16 blanks.
TEST(FrameEncoder, WritesAShortGapInTheSameColoursAgainRatherThanMovingOverIt) {
  Frame frame = BlankFrame(2);
  FrameEncoder encoder(ColourMode::kAnsi16);
  Encode(encoder, frame);
  Put(frame, 10, 0, "A", 0x07);
  Put(frame, 13, 0, "B", 0x07);
  Put(frame, 30, 0, "C", 0x07);
  EXPECT_EQ(Encode(encoder, frame), "\x1b[1;11HA  B\x1b[16CC");
}

// Dashes fill the row so that one colour sequence covers it and no blank is erased.
TEST(FrameEncoder, UsesTheVgaPaletteInTrueColour) {
  Frame frame = BlankFrame(1);
  Put(frame, 0, 0, std::string(80, '-'), 0x1E);
  FrameEncoder encoder(ColourMode::kTrueColour);
  EXPECT_EQ(Encode(encoder, frame, {80, 1}),
            "\x1b[1;1H\x1b[0;38;2;255;255;85;48;2;0;0;170m" + std::string(80, '-') + "\x1b[?25l");
}

TEST(FrameEncoder, Uses256ColourEntriesNearestTheVgaPalette) {
  // The cube's levels 0, 95, 135, 175, 215, 255 and the grey ramp 8, 18, ... 238.
  const std::array<uint8_t, 16> expected = {16,  19, 34, 37, 124, 127, 130, 248,
                                            240, 63, 83, 87, 203, 207, 227, 231};
  // Cube entries are 16 + 36r + 6g + b. VGA colour 1 (0, 0, 170) is nearest to level 3, 175, in
  // blue, so it becomes 19; colour 8 (85, 85, 85) becomes 240, the grey 88.
  EXPECT_EQ(kVgaPalette256, expected);
  Frame frame = BlankFrame(1);
  Put(frame, 0, 0, std::string(80, '-'), 0x1E);
  FrameEncoder encoder(ColourMode::kPalette256);
  EXPECT_EQ(Encode(encoder, frame, {80, 1}),
            "\x1b[1;1H\x1b[0;38;5;227;48;5;19m" + std::string(80, '-') + "\x1b[?25l");
}

struct ChangeCase {
  const char* name;
  std::string text;  // written over the blank second row from column 1 in the attribute
  uint8_t attribute;
  std::string bytes;  // sent after the blank frame
};

// The space that opens the expected bytes is column 0 written again, one byte instead of a
// four-byte move. In the third case y needs a move of 12 because the erase leaves the cursor
// behind; in the last nothing follows the run, so no move is sent.
TEST(FrameEncoder, SendsBlanksByWhatShowsOfThem) {
  const ChangeCase cases[] = {
      {"a blank's new foreground shows nowhere", "   ", 0x0F, ""},
      {"a blank in a new background is written", "  ", 0x17, " \x1b[44m  "},
      {"a long run of blanks is erased, the cursor moved over it", "x" + std::string(12, ' ') + "y",
       0x17, " \x1b[44mx\x1b[12X\x1b[12Cy"},
      {"no-break spaces and code 0 are blanks too", std::string(6, '\xff') + std::string(6, '\0'),
       0x20, " \x1b[42m\x1b[12X"},
  };
  for (const ChangeCase& c : cases) {
    Frame frame = BlankFrame(2);
    FrameEncoder encoder(ColourMode::kAnsi16);
    Encode(encoder, frame);
    Put(frame, 1, 1, c.text, c.attribute);
    EXPECT_EQ(Encode(encoder, frame), c.bytes) << c.name;
  }
}

// After a character in the last column a terminal may hold a wrap pending. The carriage return
// settles the column before the line feed goes down a row.
TEST(FrameEncoder, ReachesTheNextRowByCarriageReturnAndLineFeed) {
  Frame frame = BlankFrame(3);
  FrameEncoder encoder(ColourMode::kAnsi16);
  Encode(encoder, frame, {80, 3});
  Put(frame, 79, 0, "a", 0x07);
  Put(frame, 0, 1, "b", 0x07);
  Put(frame, 0, 2, "c", 0x07);
  EXPECT_EQ(Encode(encoder, frame, {80, 3}), "\x1b[1;80Ha\r\nb\r\nc");
}

TEST(FrameEncoder, BlinkingAttributesBlinkOnEightBackgrounds) {
  EXPECT_EQ(ShowCell('a', 0x9F, true), (ShownCell{'a', 15, 1, true}));
  EXPECT_EQ(ShowCell('a', 0x9F, false), (ShownCell{'a', 15, 9, false}));
  Frame frame = BlankFrame(1);
  frame.At(0, 0) = ShowCell('a', 0x9F, true);
  FrameEncoder encoder(ColourMode::kAnsi16);
  // Blanks show no blinking: the pen keeps it for them.
  EXPECT_EQ(Encode(encoder, frame, {80, 1}), "\x1b[1;1H\x1b[0;97;44;5ma\x1b[40m\x1b[79X\x1b[?25l");
}

// An 82 by 3 terminal leaves two columns right of the screen and one row below it. Each screen row
// is erased from column 81 to its end, then everything from row 3 down in one go.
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

// The high byte is the cursor's first scan line and the low byte its last, with 0x20 in the high
// byte hiding it: 0x2607 is hidden where 0x0607 is a block. A first line after the last does not
// alone hide it, as 0x0D01 shows beside 0x0100.
const CursorCase kCursorCases[] = {
    {0x0100, CursorStyle::kHidden, ""},
    {0x2000, CursorStyle::kHidden, ""},
    {0x2607, CursorStyle::kHidden, ""},
    {0x0707, CursorStyle::kUnderline, "\x1b[2;3H\x1b[4 q\x1b[?25h"},
    {0x0808, CursorStyle::kBar, "\x1b[2;3H\x1b[6 q\x1b[?25h"},
    {0x0D01, CursorStyle::kBlock, "\x1b[2;3H\x1b[2 q\x1b[?25h"},
    {0x0607, CursorStyle::kBlock, "\x1b[2;3H\x1b[2 q\x1b[?25h"},
};

// Hidden types send nothing because the first frame already hid the cursor. A new encoder for each
// case keeps one case's shape from being remembered in the next.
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

// Without Invalidate the second call would return an empty string, as the frame has not changed.
TEST(FrameEncoder, RepaintsEverythingAfterInvalidate) {
  Frame frame = BlankFrame(1);
  FrameEncoder encoder(ColourMode::kAnsi16);
  const std::string first = Encode(encoder, frame, {80, 1});
  encoder.Invalidate();
  EXPECT_EQ(Encode(encoder, frame, {80, 1}), first);
}

// Removes CSI sequences and the line moves between rows; what is left is what the terminal draws.
std::string DrawnText(const std::string& bytes) {
  std::string drawn;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Only the pair is dropped. A lone carriage return or line feed stays in the result, where the
    // check for control bytes finds it.
    if (bytes.compare(i, 2, "\r\n") == 0) {
      ++i;
      continue;
    }
    if (bytes[i] != '\x1b') {
      drawn += bytes[i];
      continue;
    }
    // Steps over Esc and the bracket before looking for the final byte, because the bracket, 0x5B,
    // lies in the range of final bytes itself. The loop stops on the final byte and the outer
    // increment passes it.
    i += 2;
    while (i < bytes.size() && (bytes[i] < 0x40 || bytes[i] > 0x7E)) ++i;
  }
  return drawn;
}

// The 320 cells are four full rows: the 256 codes, then 64 dots. Blanks there would form a long
// run, be erased and be missing from the drawn text.
TEST(FrameEncoder, DrawsEveryCodeAsItsGlyphAndNeverSendsAControlByte) {
  Frame frame = BlankFrame(4);
  for (unsigned cell = 0; cell < 320; ++cell)
    frame.At(cell % 80, cell / 80) =
        ShowCell(cell < 256 ? static_cast<uint8_t>(cell) : '.', 7, false);
  FrameEncoder encoder(ColourMode::kAnsi16);
  const std::string drawn = DrawnText(Encode(encoder, frame, {80, 4}));
  std::string expected;
  for (unsigned code = 0; code < 320; ++code)
    AppendGlyph(expected, code < 256 ? static_cast<uint8_t>(code) : '.');
  EXPECT_EQ(drawn, expected);
  // The cast matters where char is signed: the bytes of a multi-byte glyph would be negative and
  // count as below 0x20.
  for (char byte : drawn) EXPECT_FALSE(static_cast<uint8_t>(byte) < 0x20 || byte == 0x7F);
}

}  // namespace
