// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a program file in the game directory is, told from its first bytes.
#include <filesystem>
#include <string_view>

namespace host_setup {

enum class ExecutableKind {
  kStub,            // our launcher: the stored WAD list at its offset
  kDosProgram,      // "MZ" without a Windows header: runs in DOSBox
  kWindowsProgram,  // "MZ" with a "PE" header where e_lfanew points
  kOther,           // a host program (ELF) or a script
  kNotAProgram,     // nothing the start runs: a DOS .COM image runs only under a .COM name
};

// Whether head, the first bytes of a file, is our launcher: an ELF file with the stored list's
// length byte. At any size: a launcher grown past the front-end's limit is still no game.
bool IsStubImage(std::string_view head);
// The launcher, else what the platform starts the file at path as, so that the set-up and the
// program starts never disagree about which files are DOS programs.
ExecutableKind KindOfExecutable(const std::filesystem::path& path, std::string_view head);

}  // namespace host_setup
