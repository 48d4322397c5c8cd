// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/spawn/command_tail.h"

#include "platform/spawn/chars.h"
#include "platform/spawn/environment.h"

namespace spawn {
namespace {

// Start index of word index (1-based), or the tail's size when there are fewer words.
unsigned WordStart(const Text& tail, unsigned index) {
  unsigned seen = 0;
  for (unsigned i = 0; i < tail.size(); ++i) {
    // A word starts at a non-separator that is first in the tail or follows a separator: in " /C
    // dir" word 1 starts at 1 and word 2 at 4.
    bool starts = !IsWordSeparator(tail[i]) && (i == 0 || IsWordSeparator(tail[i - 1]));
    if (starts && ++seen == index) return i;
  }
  return tail.size();
}

// Stops at the first pair that is not two hex digits, so the closing NUL ends it and a lone last
// digit is dropped; "2F43" gives "/C".
void AppendDecodedHex(Text& text, const char* hex) {
  for (; chars::HexValue(hex[0]) >= 0 && chars::HexValue(hex[1]) >= 0; hex += 2)
    text.Append(static_cast<uint8_t>(chars::HexValue(hex[0]) << 4 | chars::HexValue(hex[1])));
}

}  // namespace

unsigned CountWords(const Text& tail) {
  // WordStart gives the tail's size for a word that is not there, which ends the count.
  unsigned count = 0;
  while (WordStart(tail, count + 1) < tail.size()) ++count;
  return count;
}

Text Word(const Text& tail, unsigned index) {
  Text word;
  if (index == 0) return word;
  for (unsigned i = WordStart(tail, index); i < tail.size() && !IsWordSeparator(tail[i]); ++i)
    word.Append(tail[i]);
  return word;
}

Text ProgramTail(char* const* envp, int argc, char* const* argv) {
  Text tail;  // one text for both ways, returned in place
  // An entry tagged for us wins even when its tail is empty; argv is used only when there is none.
  if (const char* raw = FindOwnTagged(envp, kTailVariable)) {
    AppendDecodedHex(tail, raw);
    return tail;
  }
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail.Append(' ');
    for (const char* ch = argv[i]; *ch != '\0'; ++ch) tail.Append(static_cast<uint8_t>(*ch));
  }
  return tail;
}

}  // namespace spawn
