// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shell/terminal_input.h"

#include <termios.h>
#include <unistd.h>

namespace platform::shell {

void DiscardTerminalInput() {
  // Lines from a pipe or a file were written for the interpreter; only a terminal's are flushed.
  if (isatty(STDIN_FILENO)) tcflush(STDIN_FILENO, TCIFLUSH);
}

}  // namespace platform::shell
