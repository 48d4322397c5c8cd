// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Turns frames into the bytes that bring the terminal from the last frame to the next: only the
// cells that changed, and colours, cursor moves and cursor changes only where they differ from
// what the terminal already has. It writes to a byte string, so it needs no terminal.
#include <optional>
#include <string>

#include "platform/terminal/frame.h"
#include "platform/terminal/palette.h"
#include "platform/terminal/terminal_size.h"

namespace platform::terminal {

class FrameEncoder {
 public:
  explicit FrameEncoder(ColourMode mode) : mode_(mode) {}

  // Appends the bytes for `frame` on a terminal of `size`, which must hold the screen.
  void Encode(const Frame& frame, TerminalSize size, std::string& out);
  // The terminal's picture is lost (start, resize, resume): the next frame repaints it all.
  void Invalidate();

 private:
  struct Pen {
    uint8_t foreground;
    uint8_t background;
    bool blink;
    friend bool operator==(const Pen&, const Pen&) = default;
  };
  struct Position {
    unsigned column;  // kAtRightEdge once the last column has been written
    unsigned row;
  };
  static constexpr unsigned kAtRightEdge = kColumns;

  void DrawChangedCells(const Frame& frame, std::string& out);
  unsigned ErasableRun(const Frame& frame, unsigned column, unsigned row) const;
  void EraseRun(const Frame& frame, unsigned column, unsigned row, unsigned run, std::string& out);
  void DrawCell(const Frame& frame, unsigned column, unsigned row, std::string& out);
  void MoveTo(const Frame& frame, unsigned column, unsigned row, std::string& out);
  bool RedrawGap(const Frame& frame, unsigned column, unsigned row, std::string& out);
  Pen PenFor(const ShownCell& cell) const;
  void SetPen(Pen pen, std::string& out);
  void DrawBorder(const Frame& frame, TerminalSize size, std::string& out);
  void PlaceCursor(const Frame& frame, std::string& out);

  ColourMode mode_;
  bool painted_ = false;  // shown_ is what the terminal shows
  Frame shown_;
  std::optional<Pen> pen_;
  std::optional<Position> position_;
  std::optional<bool> cursorVisible_;
  std::optional<CursorStyle> cursorShape_;
  std::optional<uint8_t> border_;
  TerminalSize borderSize_;
};

}  // namespace platform::terminal
