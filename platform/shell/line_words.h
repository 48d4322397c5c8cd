// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The words of a command line as the interpreter looks at them, separated the DOS way.
#include "platform/base/text.h"

namespace platform::shell {

// Without the separators at either end.
Text Trimmed(const Text& text);
// True for a line of nothing but separators, which runs nothing.
bool IsBlank(const Text& line);

}  // namespace platform::shell
