// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shell/line_words.h"

#include "platform/spawn/command_tail.h"

namespace platform::shell {

// Trims by moving two indexes towards each other; end never passes start, so a text of separators
// alone gives the empty copy IsBlank tests for.
Text Trimmed(const Text& text) {
  unsigned start = 0, end = text.size();
  while (start < end && spawn::IsWordSeparator(text[start])) ++start;
  while (end > start && spawn::IsWordSeparator(text[end - 1])) --end;
  return text.Copy(start, end - start);
}

bool IsBlank(const Text& line) {
  return Trimmed(line).empty();
}

}  // namespace platform::shell
