// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Which colours the display sends, from what the environment says of the terminal.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/palette.h"

namespace platform::terminal {

struct ColourHints {
  std::string_view override;    // VANTOR_COLORS: "16", "256" or "24bit"
  std::string_view colourTerm;  // COLORTERM
  std::string_view term;        // TERM
};

// The override when it names a mode; else 24-bit where COLORTERM says "truecolor" or "24bit";
// else 256 colours where TERM ends in "256color" or its terminfo entry (asked only then) gives
// 256 or more; else nothing: the terminal's own identity decides between 256 and 16.
std::optional<ColourMode> ChooseColourMode(
    const ColourHints& hints,
    const std::function<std::optional<long>(const std::string& term)>& terminfoColours);

}  // namespace platform::terminal
