// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The interpreter's own output on standard output, on the normal screen.
#include <string_view>

#include "platform/base/text.h"

namespace platform::output {

void Say(std::string_view text);
// A text that came from a file, a name or a key: the upper half of code page 437 shows as its
// glyphs and a tab as a tab; every other control shows as `?`, so that nothing of it can act on a
// terminal.
void SayShown(const Text& text);

}  // namespace platform::output
