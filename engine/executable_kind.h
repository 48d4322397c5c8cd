#pragma once
// What a program file in the game directory is, told from its first bytes.
#include <cstdint>
#include <string_view>

namespace engine {

enum class ExecutableKind {
  kStub,            // our launcher: the stored WAD list at its offset
  kDosProgram,      // "MZ" without a Windows header: runs in DOSBox
  kWindowsProgram,  // "MZ" with a "PE" header where e_lfanew points
  kOther,           // a host program, a script or anything else
};

// The largest file taken for the stub, as the front-end takes it.
inline constexpr uint32_t kStubSizeLimit = 50000;

// bytes holds the whole file, or at least its first 4 KB when it is larger than the stub.
ExecutableKind KindOfExecutable(std::string_view bytes, uint64_t fileSize);

}  // namespace engine
