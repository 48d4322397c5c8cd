// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/run/run_program.h"

#include <vector>

#include "platform/dosbox/dos_program.h"
#include "platform/exec/host_arguments.h"
#include "platform/exec/host_program.h"

extern char** environ;

namespace platform::run {
namespace {

// The child's argv: the program's host path, then the tail's words as host words.
struct ChildArguments {
  std::vector<std::string> words;
  std::vector<char*> argv;

  ChildArguments(const std::string& program, const Text& tail) : words(exec::HostArguments(tail)) {
    words.insert(words.begin(), program);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
  }
};

}  // namespace

spawn::RunResult RunProgram(const std::string& hostPath, const Text& tail) {
  if (auto result = dosbox::RunIfDosProgram(hostPath, tail)) return *result;
  ChildArguments arguments(hostPath, tail);
  return exec::RunHostProgram(hostPath, arguments.argv.data(), environ, tail);
}

}  // namespace platform::run
