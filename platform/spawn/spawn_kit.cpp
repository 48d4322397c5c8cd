// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/spawn/spawn_kit.h"

#include "platform/spawn/spawn.h"

namespace spawn {

// A host process is never swapped out, so there is nothing to set up.
void InitSpawnKit(const char*, uint16_t, uint16_t, uint16_t) {}

uint16_t SpawnProgram(const char* path, const Text& commandTail, char* const* envp,
                      KeyboardBuffer& keys) {
  ArgVector arguments;
  MakeArgVector(path, commandTail, arguments);
  RunResult result = RunAndWait(path, arguments.argv, envp, commandTail, keys);
  return result.dosError != 0 ? 0xFFFF : result.exitCode;
}

}  // namespace spawn
