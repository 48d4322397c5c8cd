// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/frame_encoder.h"

#include "platform/base/cp437.h"
#include "platform/terminal/colour_parameters.h"

namespace platform::terminal {
namespace {

constexpr unsigned kLongestGapRedrawn = 4;

void AppendNumber(std::string& out, unsigned number) {
  out += std::to_string(number);
}

void AppendCursorPosition(std::string& out, unsigned column, unsigned row) {
  out += "\x1b[";
  AppendNumber(out, row + 1);
  out += ';';
  AppendNumber(out, column + 1);
  out += 'H';
}

void AppendForward(std::string& out, unsigned columns) {
  out += "\x1b[";
  AppendNumber(out, columns);
  out += 'C';
}

// Two cells the terminal shows alike: a blank's foreground colour and blinking show nowhere.
bool LooksAlike(const ShownCell& a, const ShownCell& b) {
  if (a.glyph != b.glyph || a.background != b.background) return false;
  return IsBlankGlyph(a.glyph) || (a.foreground == b.foreground && a.blink == b.blink);
}

unsigned DigitCount(unsigned number) {
  return number < 10 ? 1 : number < 100 ? 2 : 3;
}

// DECSCUSR numbers of steady shapes.
char CursorShapeCode(CursorStyle style) {
  if (style == CursorStyle::kUnderline) return '4';
  if (style == CursorStyle::kBar) return '6';
  return '2';
}

}  // namespace

void FrameEncoder::Invalidate() {
  painted_ = false;
  pen_.reset();
  position_.reset();
  cursorVisible_.reset();
  cursorShape_.reset();
  border_.reset();
}

void FrameEncoder::Encode(const Frame& frame, TerminalSize size, std::string& out) {
  if (painted_ && frame.rows != shown_.rows) Invalidate();
  DrawChangedCells(frame, out);
  DrawBorder(frame, size, out);
  PlaceCursor(frame, out);
  shown_ = frame;
  painted_ = true;
}

void FrameEncoder::DrawChangedCells(const Frame& frame, std::string& out) {
  for (unsigned row = 0; row < frame.rows; ++row) {
    for (unsigned column = 0; column < kColumns;) {
      if (painted_ && LooksAlike(frame.At(column, row), shown_.At(column, row))) {
        ++column;
      } else if (const unsigned run = ErasableRun(frame, column, row); run > 0) {
        EraseRun(frame, column, row, run, out);
        column += run;
      } else {
        DrawCell(frame, column, row, out);
        ++column;
      }
    }
  }
}

// The blanks from (column, row) on that are shorter to erase than to write: all to be drawn, in
// one background. 0 when writing them is as short.
unsigned FrameEncoder::ErasableRun(const Frame& frame, unsigned column, unsigned row) const {
  const ShownCell& first = frame.At(column, row);
  if (!IsBlankGlyph(first.glyph)) return 0;
  unsigned run = 0;
  unsigned written = 0;  // bytes of the glyphs
  for (unsigned c = column; c < kColumns; ++c, ++run) {
    const ShownCell& cell = frame.At(c, row);
    if (!IsBlankGlyph(cell.glyph) || cell.background != first.background) break;
    if (painted_ && LooksAlike(cell, shown_.At(c, row))) break;
    written += kCp437Utf8[cell.glyph].size;
  }
  // The erase leaves the cursor where it was: a move over the run follows, unless the row ends.
  unsigned erasing = 3 + DigitCount(run);
  if (column + run < kColumns) erasing += 3 + DigitCount(run);
  return erasing < written ? run : 0;
}

// An erase fills with the current background and leaves the cursor in place.
void FrameEncoder::EraseRun(const Frame& frame, unsigned column, unsigned row, unsigned run,
                            std::string& out) {
  MoveTo(frame, column, row, out);
  SetPen(PenFor(frame.At(column, row)), out);
  out += "\x1b[";
  AppendNumber(out, run);
  out += 'X';
}

void FrameEncoder::DrawCell(const Frame& frame, unsigned column, unsigned row, std::string& out) {
  MoveTo(frame, column, row, out);
  const ShownCell& cell = frame.At(column, row);
  SetPen(PenFor(cell), out);
  AppendGlyph(out, cell.glyph);
  // With wrapping off the cursor stays in the last column after it is written there.
  position_ = Position{column + 1 < kColumns ? column + 1 : kAtRightEdge, row};
}

void FrameEncoder::MoveTo(const Frame& frame, unsigned column, unsigned row, std::string& out) {
  if (position_ && position_->row == row && position_->column == column) return;
  if (position_ && position_->row == row && position_->column < column) {
    if (RedrawGap(frame, column, row, out)) return;
    AppendForward(out, column - position_->column);
  } else if (position_ && position_->row + 1 == row &&
             2 + (column > 0 ? 3 + DigitCount(column) : 0) <
                 4 + DigitCount(row + 1) + DigitCount(column + 1)) {
    // The screen's rows all lie above the terminal's last, so the line feed never scrolls.
    out += "\r\n";
    if (column > 0) AppendForward(out, column);
  } else {
    AppendCursorPosition(out, column, row);
  }
  position_ = Position{column, row};
}

// Writing the few unchanged cells between two changes again is often shorter than a move.
bool FrameEncoder::RedrawGap(const Frame& frame, unsigned column, unsigned row, std::string& out) {
  const unsigned from = position_->column;
  if (column - from > kLongestGapRedrawn || !pen_) return false;
  unsigned bytes = 0;
  for (unsigned c = from; c < column; ++c) {
    const ShownCell& cell = frame.At(c, row);
    if (PenFor(cell) != *pen_) return false;
    bytes += kCp437Utf8[cell.glyph].size;
  }
  if (bytes > 3 + DigitCount(column - from)) return false;
  for (unsigned c = from; c < column; ++c) AppendGlyph(out, frame.At(c, row).glyph);
  position_->column = column;
  return true;
}

// A blank shows only its background, so it takes whatever foreground the pen has.
FrameEncoder::Pen FrameEncoder::PenFor(const ShownCell& cell) const {
  if (IsBlankGlyph(cell.glyph) && pen_) return {pen_->foreground, cell.background, pen_->blink};
  return {cell.foreground, cell.background, cell.blink};
}

void FrameEncoder::SetPen(Pen pen, std::string& out) {
  if (pen_ && *pen_ == pen) return;
  std::string parameters;
  if (!pen_) parameters = "0;";
  if (!pen_ || pen_->foreground != pen.foreground)
    AppendColourParameters(parameters, mode_, pen.foreground, false);
  if (!pen_ || pen_->background != pen.background)
    AppendColourParameters(parameters, mode_, pen.background, true);
  if (pen_ ? pen_->blink != pen.blink : pen.blink) parameters += pen.blink ? "5;" : "25;";
  parameters.pop_back();
  out += "\x1b[" + parameters + 'm';
  pen_ = pen;
}

// The border fills what the terminal has right of and below the screen; an erase fills with
// the current background colour.
void FrameEncoder::DrawBorder(const Frame& frame, TerminalSize size, std::string& out) {
  if (border_ == frame.border && borderSize_ == size) return;
  const bool right = size.columns > kColumns;
  const bool below = size.rows > frame.rows;
  if (right || below) SetPen({pen_ ? pen_->foreground : uint8_t{7}, frame.border, false}, out);
  for (unsigned row = 0; right && row < frame.rows; ++row) {
    AppendCursorPosition(out, kColumns, row);
    out += "\x1b[K";
  }
  if (below) {
    AppendCursorPosition(out, 0, frame.rows);
    out += "\x1b[J";
  }
  if (right || below) position_.reset();
  border_ = frame.border;
  borderSize_ = size;
}

void FrameEncoder::PlaceCursor(const Frame& frame, std::string& out) {
  const bool visible = frame.cursor != CursorStyle::kHidden && frame.cursorRow < frame.rows &&
                       frame.cursorColumn < kColumns;
  if (visible) {
    if (!position_ || position_->column != frame.cursorColumn ||
        position_->row != frame.cursorRow) {
      AppendCursorPosition(out, frame.cursorColumn, frame.cursorRow);
      position_ = Position{frame.cursorColumn, frame.cursorRow};
    }
    if (cursorShape_ != frame.cursor) {
      out += "\x1b[";
      out += CursorShapeCode(frame.cursor);
      out += " q";
      cursorShape_ = frame.cursor;
    }
  }
  if (cursorVisible_ != visible) out += visible ? "\x1b[?25h" : "\x1b[?25l";
  cursorVisible_ = visible;
}

}  // namespace platform::terminal
