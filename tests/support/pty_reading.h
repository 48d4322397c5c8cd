// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Reading what a program under test writes to its pseudo-terminal, for the tools and benchmarks
// that time it.
#include <poll.h>
#include <unistd.h>

#include <string>

namespace testing_support {

// Reads master until text has come; false when nothing more comes within timeoutMs or the
// terminal closes first.
inline bool ReadUntilText(int master, const std::string& text, int timeoutMs) {
  std::string seen;
  char buffer[65536];
  for (;;) {
    pollfd in{master, POLLIN, 0};
    if (poll(&in, 1, timeoutMs) <= 0) return false;
    ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) return false;
    seen.append(buffer, static_cast<size_t>(got));
    if (seen.find(text) != std::string::npos) return true;
  }
}

}  // namespace testing_support
