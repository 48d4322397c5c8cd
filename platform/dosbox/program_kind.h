// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Telling a DOS executable from a host program and from a Windows one by its first bytes.
#include <string>

namespace platform::dosbox {

enum class ProgramKind { kHost, kDos, kWindows };

// "MZ" without a "PE" header where e_lfanew points is a DOS program, with one a Windows program;
// a file whose DOS name ends in .COM is a DOS program unless it is an ELF file or a script.
// Everything else, and a file that cannot be read, is left to the host to start or refuse.
ProgramKind ClassifyProgram(const std::string& hostPath);

}  // namespace platform::dosbox
