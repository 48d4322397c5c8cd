// SPDX-License-Identifier: GPL-2.0-or-later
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

// Most terminal emulators open at 24 rows: there a 25-row screen is shown without the row its
// program leaves out.
constexpr uint8_t MinimumRows(uint8_t screenRows) {
  return screenRows == 25 ? 24 : screenRows;
}

constexpr uint8_t ShownRows(TerminalSize size, uint8_t screenRows, bool rowLeftOut) {
  return rowLeftOut && size.rows == MinimumRows(screenRows) ? MinimumRows(screenRows) : screenRows;
}

constexpr bool Fits(TerminalSize size, uint8_t shownRows) {
  return size.columns >= kColumns && size.rows >= shownRows;
}

// One line that fits the terminal's width, so that it never wraps into a broken screen: the full
// request where it fits, else the short "Enlarge to 80 x N" (at start with the way out while it
// fits), without its spaces below 18 columns, cut only below 16.
inline std::string EnlargeRequest(TerminalSize size, uint8_t screenRows, bool atStart) {
  const std::string columns = std::to_string(kColumns),
                    rows = std::to_string(MinimumRows(screenRows));
  const std::string quits = "; Esc or Q quits.";
  const std::string full = "Please enlarge the terminal to " + columns + " x " + rows + " (now " +
                           std::to_string(size.columns) + " x " + std::to_string(size.rows) + ")" +
                           (atStart ? quits : ".");
  const std::string shortForm = "Enlarge to " + columns + " x " + rows;
  const std::string candidates[] = {full, atStart ? shortForm + quits : full, shortForm,
                                    "Enlarge to " + columns + "x" + rows};
  for (const std::string& line : candidates)
    if (line.size() <= size.columns) return line;
  return candidates[3].substr(0, size.columns);
}

// The line under the request that says how, where the terminal has room for it; else nothing.
inline std::string EnlargeHow(TerminalSize size, uint8_t screenRows) {
  const std::string how = "Drag the window larger, or start xterm with -geometry " +
                          std::to_string(kColumns) + "x" + std::to_string(screenRows) + ".";
  return size.rows >= 2 && how.size() <= size.columns ? how : std::string();
}

}  // namespace platform::terminal
