// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/spawn/child_environment.h"

#include "platform/spawn/environment.h"
#include "platform/spawn/syscalls.h"

namespace spawn {
namespace {

// Builds the pointer array a child's environment consists of and execs with it. The array lies in
// mapped memory and is sized before it is filled, while the strings stay where their owners keep
// them, so they must outlive the exec.
unsigned CountEntries(const char* const* list) {
  unsigned n = 0;
  while (list != nullptr && list[n] != nullptr) ++n;
  return n;
}

}  // namespace

ChildEnvironment BuildChildEnvironment(char* const* envp, const char* const* extra) {
  // An upper bound, as hand-off entries are counted though the copy skips them: 30 inherited and 1
  // extra entry take 32 slots with the final nullptr, 256 bytes where pointers have 8.
  unsigned long bytes = (CountEntries(envp) + CountEntries(extra) + 1) * sizeof(char*);
  auto** result = static_cast<char**>(sys::MapMemory(bytes));
  if (result == nullptr) return ChildEnvironment{nullptr, 0};
  char** next = result;
  for (char* const* entry = envp; entry != nullptr && *entry != nullptr; ++entry)
    if (!IsHandOffEntry(*entry)) *next++ = *entry;
  // execve takes the strings as they are; it never writes through these pointers.
  for (const char* const* entry = extra; entry != nullptr && *entry != nullptr; ++entry)
    *next++ = const_cast<char*>(*entry);
  *next = nullptr;
  return ChildEnvironment{result, bytes};
}

void FreeChildEnvironment(const ChildEnvironment& environment) {
  if (environment.entries != nullptr) sys::UnmapMemory(environment.entries, environment.bytes);
}

long ExecWithEnvironment(const char* path, char* const* argv, char* const* envp,
                         const char* const* extra) {
  ChildEnvironment environment = BuildChildEnvironment(envp, extra);
  if (environment.entries == nullptr) return sys::kNoMemory;
  long error = sys::Execve(path, argv, environment.entries);
  // Reached only after a failed exec, since a successful one replaces the whole memory image.
  FreeChildEnvironment(environment);
  return error;
}

}  // namespace spawn
