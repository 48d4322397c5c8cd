// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/output/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/base/cp437.h"

namespace platform::output {

// A write may take only part of the text, so the loop goes on with the rest. An interrupted call
// is repeated; any other failure drops what remains without a report.
void Say(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = write(STDOUT_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<size_t>(n));
  }
}

void SayShown(const Text& text) {
  std::string shown;
  for (unsigned i = 0; i < text.size(); ++i) {
    uint8_t byte = text[i];
    // Bytes from 128 up become glyphs; below that, 127 counts as a control.
    if (byte >= 128)
      AppendGlyph(shown, byte);
    else
      shown += (byte >= 32 && byte < 127) || byte == '\t' ? static_cast<char>(byte) : '?';
  }
  Say(shown);
}

}  // namespace platform::output
