// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dosbox/report.h"

#include <unistd.h>

namespace platform::dosbox {

void Report(std::string_view line) {
  std::string shown;
  for (char c : line) shown += c >= 32 && c < 127 ? c : '?';
  shown += '\n';
  ssize_t written = write(STDERR_FILENO, shown.data(), shown.size());
  (void)written;  // nowhere left to tell that stderr failed
}

std::string Quoted(std::string_view name) {
  return "\"" + std::string(name) + "\"";
}

}  // namespace platform::dosbox
