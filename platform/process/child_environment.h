#pragma once
// The environment a child of ours starts with.

namespace spawn {

// In fresh memory: envp without any hand-off variable of ours, then the extra entries (a
// nullptr-terminated list). nullptr when the memory cannot be had.
char** BuildChildEnvironment(char* const* envp, const char* const* extra);
// Becomes the program at path with argv and that environment; returns only when it cannot, with
// the negative errno.
long ExecWithEnvironment(const char* path, char* const* argv, char* const* envp,
                         const char* const* extra);

}  // namespace spawn
