/*
 * Builds the environment array for a child program and replaces the running process with that
 * program. Old hand-off entries are filtered out before the extra ones are added, so a lookup that
 * stops at the first match finds the new value. Only the array is new: the strings stay the
 * caller's and must live until the exec.
 */
#include "platform/process/child_environment.h"

#include "platform/process/environment.h"
#include "platform/process/syscalls.h"

namespace spawn {
namespace {

// A null list counts as empty, so either argument may be left out.
unsigned CountEntries(const char* const* list) {
  unsigned n = 0;
  while (list != nullptr && list[n] != nullptr) ++n;
  return n;
}

}  // namespace

char** BuildChildEnvironment(char* const* envp, const char* const* extra) {
  // An upper bound: entries that are dropped below are counted too, and the 1 is for the closing
  // nullptr.
  unsigned capacity = CountEntries(envp) + CountEntries(extra) + 1;
  auto** result = static_cast<char**>(sys::MapMemory(capacity * sizeof(char*)));
  if (result == nullptr) return nullptr;
  char** next = result;
  for (char* const* entry = envp; entry != nullptr && *entry != nullptr; ++entry)
    if (!IsHandOffEntry(*entry)) *next++ = *entry;
  // execve takes the strings as they are; it never writes through these pointers.
  for (const char* const* entry = extra; entry != nullptr && *entry != nullptr; ++entry)
    *next++ = const_cast<char*>(*entry);
  *next = nullptr;
  return result;
}

long ExecWithEnvironment(const char* path, char* const* argv, char* const* envp,
                         const char* const* extra) {
  char** childEnvp = BuildChildEnvironment(envp, extra);
  return childEnvp == nullptr ? sys::kNoMemory : sys::Execve(path, argv, childEnvp);
}

}  // namespace spawn
