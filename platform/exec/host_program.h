// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Starting a host program with its argv as it stands, the display handed over meanwhile.
#include <string>

#include "platform/base/text.h"
#include "platform/spawn/spawn.h"

namespace platform::exec {

// Runs the host program with argv and envp as they stand and the raw tail passed along, and
// waits; keystrokes the child leaves join the machine's keyboard buffer. A screen the display
// keeps for the child, or that this program's parent lent it, is lent to the child.
spawn::RunResult RunHostProgram(const std::string& hostPath, char* const* argv, char* const* envp,
                                const Text& rawTail);

}  // namespace platform::exec
