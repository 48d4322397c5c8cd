#pragma once
// The platform's swap-out spawn kit, as the stub calls it. A host process needs no swapping:
// the kit records its settings and runs the child through RunAndWait, whose resident cost is
// only the caller's own small image.
#include <cstdint>

#include "platform/process/keyboard_buffer.h"
#include "platform/text.h"

namespace spawn {

struct SpawnKitSettings {
  const char* swapDirectories = nullptr;
  uint16_t memoryKinds = 0;         // bit 0 XMS, bit 1 EMS, bit 2 extended memory by the BIOS
  uint16_t residentParagraphs = 0;  // least 16-byte paragraphs of the caller kept in memory
  uint16_t stackParagraphs = 0;     // 0 keeps the kit's default
  bool initialised = false;
};
const SpawnKitSettings& SpawnKit();

void InitSpawnKit(const char* swapDirectories, uint16_t memoryKinds, uint16_t residentParagraphs,
                  uint16_t stackParagraphs);
// Runs path with the tail's words as arguments and a copy of envp, and waits. Gives the child's
// exit code, or 0xFFFF when it could not be started (the kit's one line on stderr says why). A
// child that a signal ended gets a line on stderr too, or the game would seem never to start.
uint16_t SpawnProgram(const char* path, const Text& commandTail, char* const* envp,
                      KeyboardBuffer& keys);

}  // namespace spawn
