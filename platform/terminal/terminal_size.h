#pragma once
// The terminal's size, the screen rows it gives a program at start, and the request shown
// while it is too small for them.
#include <cstdint>
#include <string>

#include "platform/terminal/frame.h"

namespace platform::terminal {

struct TerminalSize {
  uint16_t columns = 0;
  uint16_t rows = 0;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// 50 rows when the terminal holds them, else 43, else 25; fixed for the program's run.
constexpr uint8_t ScreenRowsFor(TerminalSize size) {
  if (size.rows >= 50) return 50;
  if (size.rows >= 43) return 43;
  return 25;
}

constexpr bool Fits(TerminalSize size, uint8_t screenRows) {
  return size.columns >= kColumns && size.rows >= screenRows;
}

// One line, cut to the terminal's width so that it never wraps into a broken screen.
inline std::string EnlargeRequest(TerminalSize size, uint8_t screenRows, bool atStart) {
  std::string line = "Please enlarge the terminal to " + std::to_string(kColumns) + " x " +
                     std::to_string(screenRows) + " (now " + std::to_string(size.columns) + " x " +
                     std::to_string(size.rows) + ")";
  line += atStart ? "; Esc or Q quits." : ".";
  if (line.size() > size.columns) line.resize(size.columns);
  return line;
}

}  // namespace platform::terminal
