/*
 * Keeps one settings record, replaced whole by InitSpawnKit and read through SpawnKit;
 * SpawnProgram runs its child without consulting it.
 */
#include "platform/process/spawn_kit.h"

#include "platform/process/messages.h"
#include "platform/process/spawn.h"

namespace spawn {
namespace {
SpawnKitSettings settings;
}  // namespace

const SpawnKitSettings& SpawnKit() {
  return settings;
}

void InitSpawnKit(const char* swapDirectories, uint16_t memoryKinds, uint16_t residentParagraphs,
                  uint16_t stackParagraphs) {
  // Keeps the pointer, not the text: the string at swapDirectories must stay valid while the
  // settings are read.
  settings =
      SpawnKitSettings{swapDirectories, memoryKinds, residentParagraphs, stackParagraphs, true};
}

uint16_t SpawnProgram(const char* path, const Text& commandTail, char* const* envp,
                      KeyboardBuffer& keys) {
  ArgVector arguments;
  MakeArgVector(path, commandTail, arguments);
  RunResult result = RunAndWait(path, arguments.argv, envp, commandTail, keys);
  if (result.signal != 0) ReportEndedBySignal(path, result.signal);
  // With dosError 2 this gives 0xFFFF, whatever exitCode holds.
  return result.dosError != 0 ? 0xFFFF : result.exitCode;
}

}  // namespace spawn
