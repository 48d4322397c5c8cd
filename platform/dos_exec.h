// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Running a program with a command tail and waiting for it.
#include <cstdint>

#include "platform/base/dos_error.h"
#include "platform/base/text.h"

namespace dos {

// The command tail as DOS gave it to this program, and its words split the DOS way (runs of
// characters 0 to 32 separate words; no quoting).
const Text& CommandTail();
unsigned ParamCount();
Text ParamStr(unsigned index);  // 1-based

// Gives the interrupt handlers back to the system and takes them again; kept for the programs'
// sake, nothing to do here.
void SwapVectors();
// Runs the program at a DOS (or host absolute) path with the tail and waits; the terminal is
// handed to the child meanwhile. Leaves DosError (0, or the code of why the program cannot be
// started) and the child's exit code for DosExitCode. Keystrokes the child leaves join our buffer.
void Exec(const Text& path, const Text& commandTail);
uint16_t DosExitCode();

}  // namespace dos
