// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/output/dos_output.h"

#include "platform/output/standard_output.h"

namespace dos {

void WriteOutputLine(const Text& line) {
  platform::output::SayShown(line);
  // The newline goes through Say, because SayShown would turn it into `?`.
  platform::output::Say("\n");
}

}  // namespace dos
