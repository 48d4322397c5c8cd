// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One text colour as SGR parameters in the terminal's colour mode.
#include <cstdint>
#include <string>

#include "platform/terminal/palette.h"

namespace platform::terminal {

// Appends the parameters for `colour` (0-15) as the foreground or the background, followed by
// ';'.
void AppendColourParameters(std::string& out, ColourMode mode, uint8_t colour, bool background);

}  // namespace platform::terminal
