// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The platform's swap-out spawn kit, as the stub calls it. A host process needs no swapping:
// the kit takes its settings and runs the child through RunAndWait, whose resident cost is only
// the caller's own small image.
#include <cstdint>

#include "platform/base/text.h"
#include "platform/spawn/keyboard_buffer.h"

namespace spawn {

// The swap settings as the stub passes them: the directories for the swap file, the memory kinds
// (bit 0 XMS, bit 1 EMS, bit 2 extended memory by the BIOS), the least 16-byte paragraphs of the
// caller kept in memory, and the kit's stack (0 keeps its default). None of them has a meaning
// for a host process.
void InitSpawnKit(const char* swapDirectories, uint16_t memoryKinds, uint16_t residentParagraphs,
                  uint16_t stackParagraphs);
// Runs path with the tail's words as arguments and a copy of envp, and waits. Gives the child's
// exit code (128 + n for a child that signal n ended), or 0xFFFF when it could not be started;
// RunAndWait's one line on stderr says why.
uint16_t SpawnProgram(const char* path, const Text& commandTail, char* const* envp,
                      KeyboardBuffer& keys);

}  // namespace spawn
