// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The command DOSBox runs for a DOS program: the program and the tail's words as names valid
// inside DOSBox, where the current directory is C: and D: holds links under our DOS names for
// the entries whose DOSBox names would differ.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace platform::dosbox {

// A DOS command tail holds at most 126 characters.
constexpr unsigned kTailCapacity = 126;

struct DosCommand {
  std::string refusal;  // when not empty, the one line that says why the program does not start
  std::string program;  // "C:\DOOM_O.EXE", "D:\NAME.EXE"
  std::string tail;     // the words joined by single spaces after a leading one, as DOS has it
  unsigned droppedWords = 0;                 // words cut off to keep the tail within 126
  std::map<std::string, std::string> links;  // a name on D: to the host path it stands for
  std::string serialLine;                    // DOSBox's serial port line for SerSetUp, or ""
};

// The command for the program at hostPath with a DOS tail, the current directory being
// currentDir.
DosCommand MakeDosCommand(const std::string& hostPath, const Text& tail,
                          const std::string& currentDir);

}  // namespace platform::dosbox
