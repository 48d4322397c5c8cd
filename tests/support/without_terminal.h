// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Running a program of ours the way a script or CI runs it: standard input from /dev/null,
// standard output and standard error into pipes, no terminal anywhere.
#include <string>
#include <vector>

namespace testing_support {

struct PipedRun {
  int status = -1;  // as waitpid gives it
  std::string out;
  std::string err;
};

// argv[0] is the program's path.
PipedRun RunWithoutTerminal(std::vector<std::string> argv);

}  // namespace testing_support
