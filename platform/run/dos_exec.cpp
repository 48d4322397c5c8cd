// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dos_exec.h"

#include "platform/drive/host_errors.h"
#include "platform/drive/host_path.h"
#include "platform/run/run_program.h"
#include "platform/run/run_state.h"

namespace dos {

// The host keeps no interrupt vectors of ours; the call stays for the programs' sake.
void SwapVectors() {}

void Exec(const Text& path, const Text& commandTail) {
  using namespace platform::drive;
  platform::run::Run().exitCode = 0;
  ResolvedPath program = ResolvePath(path);
  if (program.error != 0) return SetDosError(program.error);
  if (!program.exists || program.leafName.empty()) return SetDosError(dos::kFileNotFound);
  spawn::RunResult result = platform::run::RunProgram(program.hostPath, commandTail);
  platform::run::Run().exitCode = result.exitCode;
  SetDosError(result.dosError);
}

uint16_t DosExitCode() {
  return platform::run::Run().exitCode;
}

}  // namespace dos
