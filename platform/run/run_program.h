// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Starting a program found at a host path with a DOS command tail: a DOS executable in DOSBox,
// anything else as a host program.
#include <string>

#include "platform/base/text.h"
#include "platform/spawn/spawn.h"

namespace platform::run {

// Runs the program with the tail's words as host words and the raw tail passed along, and
// waits, as exec::RunHostProgram does.
spawn::RunResult RunProgram(const std::string& hostPath, const Text& tail);

}  // namespace platform::run
