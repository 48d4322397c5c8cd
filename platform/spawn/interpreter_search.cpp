// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/spawn/interpreter_search.h"

#include "platform/spawn/chars.h"
#include "platform/spawn/environment.h"
#include "platform/spawn/syscalls.h"

namespace spawn {
namespace {

constexpr char kInterpreterName[] = "command.com";

// The first count characters of buffer name a directory (none meaning the current one): adds
// "/command.com" behind them and gives the length when that is a file. count < kPathCapacity.
unsigned CompleteInDirectory(char* buffer, unsigned count) {
  if (count == 0) buffer[count++] = '.';
  bool slash = buffer[count - 1] == '/';
  chars::Builder path(buffer + count, kPathCapacity - count);
  if (!slash) path.Add('/');
  path.Add(kInterpreterName);
  if (path.Overflowed() || !sys::IsRegularFile(buffer)) return 0;
  return count + path.size();
}

// Read straight into the caller's buffer, whose directory part then stays in place.
unsigned BesideRunningProgram(char* buffer) {
  long length = sys::ReadLink("/proc/self/exe", buffer, kPathCapacity);
  if (length <= 0 || length >= static_cast<long>(kPathCapacity)) return 0;
  unsigned directoryLength = static_cast<unsigned>(length);
  while (directoryLength > 0 && buffer[directoryLength - 1] != '/') --directoryLength;
  return directoryLength == 0 ? 0 : CompleteInDirectory(buffer, directoryLength);
}

unsigned AlongPath(const char* path, char* buffer) {
  if (path == nullptr) return 0;
  for (const char* start = path;; ++path) {
    if (*path != ':' && *path != '\0') continue;
    auto count = static_cast<unsigned>(path - start);
    unsigned found = 0;
    if (count < kPathCapacity) {
      for (unsigned i = 0; i < count; ++i) buffer[i] = start[i];
      found = CompleteInDirectory(buffer, count);
    }
    if (found != 0 || *path == '\0') return found;
    start = path + 1;
  }
}

}  // namespace

unsigned FindComspec(char* const* envp, char* buffer) {
  const char* host = FindEnv(envp, "COMSPEC");
  if (host != nullptr && *host != '\0') {
    chars::Builder path(buffer, kPathCapacity);
    path.Add(host);
    if (!path.Overflowed()) return path.size();
  }
  if (unsigned length = BesideRunningProgram(buffer)) return length;
  if (unsigned length = AlongPath(FindEnv(envp, "PATH"), buffer)) return length;
  // A replay from a plain shell: COMSPEC unset, and command.com kept apart from the games.
  chars::Builder installed(buffer, kPathCapacity);
  installed.Add(kInstalledInterpreter);
  if (sys::IsRegularFile(buffer)) return installed.size();
  buffer[0] = '\0';
  return 0;
}

}  // namespace spawn
