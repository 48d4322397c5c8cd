#pragma once
// Starting a host program with a DOS command tail, the display handed over meanwhile.
#include <cstdint>
#include <string>

#include "platform/process/spawn.h"
#include "platform/text.h"

namespace platform::exec {

// Runs the program at a host path with the tail's words as host words, the raw tail passed
// along, and waits; keystrokes the child leaves join the machine's keyboard buffer. A DOS
// executable runs in DOSBox. A screen the display keeps for the child, or that this program's
// parent lent it, is lent to the child.
spawn::RunResult RunProgram(const std::string& hostPath, const Text& tail);
// Runs the host program with argv and envp as they stand, otherwise as RunProgram does.
spawn::RunResult RunHostProgram(const std::string& hostPath, char* const* argv, char* const* envp,
                                const Text& rawTail);

}  // namespace platform::exec
