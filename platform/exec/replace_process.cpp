// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/exec/replace_process.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform::exec {

std::string ReplaceProcess(const std::vector<std::string>& argv) {
  if (argv.empty()) return "no program named";
  // execve takes pointers to non-const characters, so it gets a copy of the words, complete before
  // any pointer is taken.
  std::vector<std::string> words = argv;
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  execve(words[0].c_str(), pointers.data(), environ);
  // Reached only when execve failed, so errno is its own.
  return std::strerror(errno);
}

}  // namespace platform::exec
