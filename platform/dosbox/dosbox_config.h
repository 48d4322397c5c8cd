// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Our DOSBox configuration for one run, read after the user's own: the serial port SerSetUp
// needs, and the start-up lines that mount the drives, run the program and end DOSBox.
#include <string>

#include "platform/dosbox/dos_command.h"

namespace platform::dosbox {

// runDir holds C (a link to the current directory) and D (the links of the command); its path
// must hold no quote.
std::string DosBoxConfig(const DosCommand& command, const std::string& runDir);

}  // namespace platform::dosbox
