#include "platform/process/child_environment.h"

#include "platform/process/environment.h"
#include "platform/process/syscalls.h"

namespace spawn {
namespace {

unsigned CountEntries(const char* const* list) {
  unsigned n = 0;
  while (list != nullptr && list[n] != nullptr) ++n;
  return n;
}

}  // namespace

char** BuildChildEnvironment(char* const* envp, const char* const* extra) {
  unsigned capacity = CountEntries(envp) + CountEntries(extra) + 1;
  auto** result = static_cast<char**>(sys::MapMemory(capacity * sizeof(char*)));
  if (result == nullptr) return nullptr;
  unsigned n = 0;
  for (unsigned i = 0; envp != nullptr && envp[i] != nullptr; ++i)
    if (!IsHandOffEntry(envp[i])) result[n++] = envp[i];
  // execve takes the strings as they are; it never writes through these pointers.
  for (unsigned i = 0; extra != nullptr && extra[i] != nullptr; ++i)
    result[n++] = const_cast<char*>(extra[i]);
  result[n] = nullptr;
  return result;
}

long ExecWithEnvironment(const char* path, char* const* argv, char* const* envp,
                         const char* const* extra) {
  char** childEnvp = BuildChildEnvironment(envp, extra);
  return childEnvp == nullptr ? sys::kNoMemory : sys::Execve(path, argv, childEnvp);
}

}  // namespace spawn
