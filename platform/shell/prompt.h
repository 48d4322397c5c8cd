// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The interpreter's prompt, the current directory and ">", and the command lines it shows.
#include "platform/base/text.h"

namespace platform::shell {

// A directory too deep to be told as a DOS path shows as ">" alone; the first time, a line
// before it says why, so that the bare prompt is not taken for a fault.
void ShowPrompt();
// A command line as DOS shows it before running it: the prompt, the line, a line end.
void ShowCommandLine(const Text& line);

}  // namespace platform::shell
