// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/exec/host_program.h"

#include "platform/exec/lent_screen.h"
#include "platform/machine/device.h"
#include "platform/machine/machine_state.h"

namespace platform::exec {

spawn::RunResult RunHostProgram(const std::string& hostPath, char* const* argv, char* const* envp,
                                const Text& rawTail) {
  // Suspending comes before the start, because its result decides whether the child's environment
  // names a lender.
  const bool screenKept = CurrentDevice().Suspend();
  const ChildEnvironment environment(envp, screenKept || ScreenLentByParent());
  // environment owns the array behind Envp(), so it has to live until this call returns.
  spawn::RunResult result = spawn::RunAndWait(hostPath.c_str(), argv, environment.Envp(), rawTail,
                                              detail::Machine().keys);
  // Resumes whatever the result, a failed run included.
  CurrentDevice().Resume();
  return result;
}

}  // namespace platform::exec
