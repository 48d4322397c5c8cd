#pragma once
// What a program file in the game directory is, told from its first bytes.
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace host_setup {

enum class ExecutableKind {
  kStub,            // our launcher: the stored WAD list at its offset
  kDosProgram,      // "MZ" without a Windows header: runs in DOSBox
  kWindowsProgram,  // "MZ" with a "PE" header where e_lfanew points
  kOther,           // a host program, a script or anything else
};

// Whether head, the first bytes of a file of fileSize bytes (up to the stub's size limit), is
// our launcher: an ELF file no larger than the limit with the stored list's length byte.
bool IsStubImage(std::string_view head, uint64_t fileSize);
// The launcher, else what the platform starts the file at path as, so that the set-up and the
// program starts never disagree about which files are DOS programs.
ExecutableKind KindOfExecutable(const std::filesystem::path& path, std::string_view head,
                                uint64_t fileSize);

}  // namespace host_setup
