// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Becoming another host program, for a program of ours whose last step is to start it.
#include <string>
#include <vector>

namespace platform::exec {

// Executes argv[0] with argv (no search along PATH) and the environment as it stands, in place
// of this process; gives the reason only when it could not.
std::string ReplaceProcess(const std::vector<std::string>& argv);

}  // namespace platform::exec
