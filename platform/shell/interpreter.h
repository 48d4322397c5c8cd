#pragma once
// The command interpreter: command lines, batch files, and the interactive prompt. It never
// hands a line to a host shell and knows no pipes or redirection.
#include "platform/text.h"

namespace platform::shell {

enum class Outcome { kContinue, kExit };

// Runs one command line: EXIT, CD (CHDIR), REM, a program or a batch file. A line that is empty
// or only separators does nothing.
Outcome RunLine(const Text& line);

}  // namespace platform::shell
