#include "platform/shell/prompt.h"

#include "platform/dos_files.h"
#include "platform/shell/output.h"

namespace platform::shell {
namespace {

bool toldTooLong = false;

}  // namespace

void ShowPrompt() {
  Text directory = dos::CurrentDirectory();
  if (directory.empty() && !toldTooLong && dos::CurrentDirectoryTooLong()) {
    Say("The current directory's name is longer than 79 characters.\n");
    toldTooLong = true;
  }
  SayShown(directory + ">");
}

void ShowCommandLine(const Text& line) {
  ShowPrompt();
  SayShown(line);
  Say("\n");
}

}  // namespace platform::shell
