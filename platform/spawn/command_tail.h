// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A program's command tail: the raw one its starter tagged for this process, else the host
// arguments joined by single spaces; and its words, split the DOS way.
#include "platform/base/text.h"

namespace spawn {

// Runs of characters 0 to 32 separate words; no quoting.
constexpr bool IsWordSeparator(uint8_t ch) {
  return ch <= 32;
}
unsigned CountWords(const Text& tail);
// Word index (1-based), the empty text past the last.
Text Word(const Text& tail, unsigned index);

// The raw tail tagged for us (our pid and our image), else argv[1..] joined by single spaces.
Text ProgramTail(char* const* envp, int argc, char* const* argv);

}  // namespace spawn
