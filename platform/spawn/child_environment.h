// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The environment a child of ours starts with.

namespace spawn {

struct ChildEnvironment {
  char** entries;  // nullptr when the memory could not be had
  unsigned long bytes;
};
// In fresh memory: envp without any hand-off variable of ours, then the extra entries (a
// nullptr-terminated list; only the pointers are taken, so their texts may be written later).
ChildEnvironment BuildChildEnvironment(char* const* envp, const char* const* extra);
void FreeChildEnvironment(const ChildEnvironment& environment);
// Becomes the program at path with argv and that environment; returns only when it cannot, with
// the negative errno.
long ExecWithEnvironment(const char* path, char* const* argv, char* const* envp,
                         const char* const* extra);

}  // namespace spawn
