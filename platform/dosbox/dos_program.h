// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Running DOS executables inside Debian's DOSBox, the way every other program is run.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"
#include "platform/spawn/spawn.h"

namespace platform::dosbox {

// Runs the program at hostPath with the DOS tail in DOSBox and waits, when it is a DOS
// executable; refuses a Windows program, a tail DOSBox would misread and a missing DOSBox with
// one line on stderr each. Nothing when the program is the host's to start.
std::optional<spawn::RunResult> RunIfDosProgram(const std::string& hostPath, const Text& tail);

// The first executable regular file of that name in the directories, "" when there is none.
std::string FindExecutable(std::string_view name, const std::vector<std::string>& dirs);

}  // namespace platform::dosbox
