// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shell/prompt.h"

#include "platform/dos_files.h"
#include "platform/output/standard_output.h"
#include "platform/shell/shell_state.h"

namespace platform::shell {
// Prints the prompt, alone or with a command line after it. The notice depends on a flag in the
// shared Shell() record, so it can come again only after ResetShellState.
void ShowPrompt() {
  Text directory = dos::CurrentDirectory();
  if (directory.empty() && !Shell().toldTooLong && dos::CurrentDirectoryTooLong()) {
    output::Say("The current directory's name is longer than 79 characters.\n");
    Shell().toldTooLong = true;
  }
  output::SayShown(directory + ">");
}

void ShowCommandLine(const Text& line) {
  ShowPrompt();
  output::SayShown(line);
  output::Say("\n");
}

}  // namespace platform::shell
