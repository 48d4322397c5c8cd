/*
 * Sends the text and its line end to the shell output separately.
 */
#include "platform/dos_output.h"

#include "platform/shell/output.h"

namespace dos {

void WriteOutputLine(const Text& line) {
  platform::shell::SayShown(line);
  platform::shell::Say("\n");
}

}  // namespace dos
