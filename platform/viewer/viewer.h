// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The text viewer of list.com: a file full screen, moved through with the cursor keys.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/base/text.h"

namespace platform::viewer {

// The first row shown after a key, or nothing when the key leaves the viewer (Esc, Q). Keys
// that do not move the view leave `top` as it is.
std::optional<size_t> TopAfterKey(uint16_t keystroke, size_t top, size_t rowCount,
                                  unsigned pageRows);

// Shows the file on the display until the user leaves. A file that is missing, unreadable, a
// directory or anything but a plain file (a FIFO, a device) gives a one-line message instead,
// until a key.
void RunViewer(const Text& fileName);

}  // namespace platform::viewer
