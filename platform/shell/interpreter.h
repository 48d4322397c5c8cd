// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The command interpreter: command lines, batch files, and the interactive prompt. It never
// hands a line to a host shell and knows no pipes or redirection.
#include "platform/base/text.h"

namespace platform::shell {

enum class Outcome { kContinue, kExit };

// Runs one command line: EXIT, CD (CHDIR), REM, ECHO, a program or a batch file. A line that is
// empty or only separators does nothing.
Outcome RunLine(const Text& line);
// The exit status of the last command run: its program's exit code, 128 + n when signal n ended
// it, 127 when it could not be found or started, 0 after a built-in or an empty line.
int LastStatus();
// False once ECHO OFF was given at the prompt: the interactive prompt is then not shown.
bool PromptEchoes();

}  // namespace platform::shell
