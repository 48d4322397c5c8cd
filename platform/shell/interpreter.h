#pragma once
// The command interpreter: command lines, batch files, and the interactive prompt. It never
// hands a line to a host shell and knows no pipes or redirection.
#include "platform/base/text.h"

namespace platform::shell {

enum class Outcome { kContinue, kExit };

// Runs one command line: EXIT, CD (CHDIR), REM, ECHO, a program or a batch file. A line that is
// empty or only separators does nothing.
Outcome RunLine(const Text& line);
// False once ECHO OFF was given at the prompt: the interactive prompt is then not shown.
bool PromptEchoes();

}  // namespace platform::shell
