// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A program's lines on standard output, as DOS programs write to handle 1 without taking the
// screen: for programs that report and end, such as SerSetUp.
#include "platform/base/text.h"

namespace dos {

// The line and its end, shown as output::SayShown shows a text: only mapped glyphs and tabs, so
// that nothing of a name or a typed word can act on the terminal.
void WriteOutputLine(const Text& line);

}  // namespace dos
