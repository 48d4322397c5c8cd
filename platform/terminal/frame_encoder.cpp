#include "platform/terminal/frame_encoder.h"

#include "platform/terminal/cp437.h"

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
  for (unsigned row = 0; row < frame.rows; ++row)
    for (unsigned column = 0; column < kColumns; ++column)
      if (!painted_ || frame.At(column, row) != shown_.At(column, row))
        DrawCell(frame, column, row, out);
}

void FrameEncoder::DrawCell(const Frame& frame, unsigned column, unsigned row, std::string& out) {
  MoveTo(frame, column, row, out);
  const ShownCell& cell = frame.At(column, row);
  SetPen({cell.foreground, cell.background, cell.blink}, out);
  AppendGlyph(out, cell.glyph);
  // After the last column the terminal's cursor waits at the edge: its place is not relied on.
  if (column + 1 < kColumns)
    position_ = Position{column + 1, row};
  else
    position_.reset();
}

void FrameEncoder::MoveTo(const Frame& frame, unsigned column, unsigned row, std::string& out) {
  if (position_ && position_->row == row && position_->column == column) return;
  if (position_ && position_->row == row && position_->column < column) {
    if (RedrawGap(frame, column, row, out)) return;
    out += "\x1b[";
    AppendNumber(out, column - position_->column);
    out += 'C';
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
    if (Pen{cell.foreground, cell.background, cell.blink} != *pen_) return false;
    bytes += kCp437Utf8[cell.glyph].size;
  }
  if (bytes > 3 + DigitCount(column - from)) return false;
  for (unsigned c = from; c < column; ++c) AppendGlyph(out, frame.At(c, row).glyph);
  position_->column = column;
  return true;
}

void FrameEncoder::SetPen(Pen pen, std::string& out) {
  if (pen_ && *pen_ == pen) return;
  std::string parameters;
  if (!pen_) parameters = "0;";
  if (!pen_ || pen_->foreground != pen.foreground) AppendColour(parameters, pen.foreground, false);
  if (!pen_ || pen_->background != pen.background) AppendColour(parameters, pen.background, true);
  if (pen_ ? pen_->blink != pen.blink : pen.blink) parameters += pen.blink ? "5;" : "25;";
  parameters.pop_back();
  out += "\x1b[" + parameters + 'm';
  pen_ = pen;
}

// One colour as SGR parameters, followed by ';'.
void FrameEncoder::AppendColour(std::string& out, uint8_t colour, bool background) const {
  if (mode_ == ColourMode::kTrueColour) {
    const Rgb& rgb = kVgaPalette[colour];
    out += background ? "48;2;" : "38;2;";
    for (unsigned part : {rgb.red, rgb.green, rgb.blue}) {
      AppendNumber(out, part);
      out += ';';
    }
    return;
  }
  const unsigned base = (background ? 40u : 30u) + (colour >= 8 ? 60u : 0u);
  AppendNumber(out, base + AnsiColourIndex(colour & 7));
  out += ';';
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
