// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Starting a child program and waiting for it, with the hand-off around it. Free of the C
// library: the stub and the hosted platform both start their children through this.
#include <cstdint>

#include "platform/base/text.h"
#include "platform/spawn/keyboard_buffer.h"

namespace spawn {

// The status a program ends with when what it was to start could not be started, as a host shell
// ends for one; a program's own status can be anything else.
inline constexpr int kCannotStartStatus = 127;

struct RunResult {
  // 0 when the child ran; otherwise the DOS code of why it could not be started
  // (platform/base/dos_error.h): kFileNotFound (also for an empty path), kPathNotFound,
  // kAccessDenied, kNotEnoughMemory, kBadEnvironment (arguments too large too) or kBadFormat.
  uint16_t dosError = 0;
  // As DOS function 4Dh gives it: the exit status in the low byte, high byte 0; a child ended by
  // a signal gives 128 + the signal with high byte 1 (the Ctrl-C kind of end).
  uint16_t exitCode = 0;
  // The signal that ended the child, 0 when it exited.
  uint8_t signal = 0;
};

// Runs the host program at path with argv (argv[0] included, nullptr-terminated) and envp, and
// waits for it. The child gets envp without any hand-off variables of ours, plus rawTail and a
// fresh hand-off channel, both tagged with its process id and the identity of the file at path
// (so that a program a host script execs takes neither), and SIGINT/SIGQUIT at their default;
// this process ignores both while it waits. Keystrokes the child left are appended to keys.
// When the child cannot be started, or a signal ends it, one line on stderr names it and the
// reason.
RunResult RunAndWait(const char* path, char* const* argv, char* const* envp, const Text& rawTail,
                     KeyboardBuffer& keys);

// A tail split into argument words the DOS way (runs of characters 0 to 32 separate words, no
// quoting), with the program as argv[0]; a 255-character tail holds at most 128 words.
struct ArgVector {
  static constexpr unsigned kMaxWords = 128;
  char words[Text::kCapacity + 1] = {};
  char* argv[kMaxWords + 2] = {};
};
// program must outlive the vector.
void MakeArgVector(const char* program, const Text& tail, ArgVector& vector);

}  // namespace spawn
