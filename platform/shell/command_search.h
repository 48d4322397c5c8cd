// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Finding the program a command line names, the way the DOS interpreter looks for it.
#include <optional>
#include <string>

#include "platform/base/text.h"

namespace platform::shell {

struct FoundCommand {
  std::string hostPath;
  bool batch = false;
};

// A name with a directory is looked for there only; a bare name in the current directory, then
// along the host PATH, then beside command.com itself (the PATH DOS programs are told). Without an
// extension it is tried as .COM, .EXE and .BAT, then as it stands when that is an executable host
// file.
std::optional<FoundCommand> FindCommand(const Text& name);

}  // namespace platform::shell
