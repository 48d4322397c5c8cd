/*
 * Runs a program for a caller that has a DOS command tail, and waits for it to end. A DOS
 * executable is handed to DOSBox; otherwise the tail becomes a host argv, and the display is
 * suspended around the child and resumed after it. The environment is rebuilt for each child, so
 * that it names this process as lender only when there is a screen to lend.
 */
#include "platform/exec/run_program.h"

#include <vector>

#include "platform/device.h"
#include "platform/dosbox/dos_program.h"
#include "platform/exec/host_arguments.h"
#include "platform/machine_state.h"
#include "platform/terminal/lent_screen.h"

extern char** environ;

namespace platform::exec {
namespace {

// The child's argv: the program's host path, then the tail's words as host words.
struct ChildArguments {
  std::vector<std::string> words;
  std::vector<char*> argv;

  ChildArguments(const std::string& program, const Text& tail) : words(HostArguments(tail)) {
    words.insert(words.begin(), program);
    // Pointers are taken only after the insert, which moves the strings and would leave earlier
    // ones dangling.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
  }
};

}  // namespace

spawn::RunResult RunProgram(const std::string& hostPath, const Text& tail) {
  if (auto result = dosbox::RunIfDosProgram(hostPath, tail)) return *result;
  ChildArguments arguments(hostPath, tail);
  return RunHostProgram(hostPath, arguments.argv.data(), environ, tail);
}

spawn::RunResult RunHostProgram(const std::string& hostPath, char* const* argv, char* const* envp,
                                const Text& rawTail) {
  const bool screenKept = CurrentDevice().Suspend();
  const terminal::ChildEnvironment environment(envp, screenKept || terminal::ScreenLentByParent());
  spawn::RunResult result = spawn::RunAndWait(hostPath.c_str(), argv, environment.Envp(), rawTail,
                                              detail::Machine().keys);
  CurrentDevice().Resume();
  return result;
}

}  // namespace platform::exec
