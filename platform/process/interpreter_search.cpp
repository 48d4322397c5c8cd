/*
 * Finds the command interpreter and leaves its path in the caller's buffer, which must hold
 * kPathCapacity bytes. COMSPEC comes first, then the running program's directory, then the
 * directories of PATH. The last two share one test for a regular file, and a length of 0 means not
 * found.
 */
#include "platform/process/interpreter_search.h"

#include "platform/process/chars.h"
#include "platform/process/environment.h"
#include "platform/process/syscalls.h"

namespace spawn {
namespace {

constexpr char kInterpreterName[] = "command.com";

// directory (count bytes; none meaning the current one) + "/command.com", when that is a file.
unsigned TryDirectory(const char* directory, unsigned count, char* buffer) {
  if (count == 0) {
    directory = ".";
    count = 1;
  }
  chars::Builder path(buffer, kPathCapacity);
  path.Add(directory, count);
  // A directory that ends in a slash gets no second one: "/" gives "/command.com".
  if (directory[count - 1] != '/') path.Add('/');
  path.Add(kInterpreterName);
  if (path.Overflowed() || !sys::IsRegularFile(buffer)) return 0;
  return path.size();
}

unsigned BesideRunningProgram(char* buffer) {
  char self[kPathCapacity];
  long length = sys::ReadLink("/proc/self/exe", self, sizeof self);
  // readlink cuts a long path short without saying so; a result that fills the buffer may be cut
  // and is refused.
  if (length <= 0 || length >= static_cast<long>(sizeof self)) return 0;
  unsigned directoryLength = static_cast<unsigned>(length);
  while (directoryLength > 0 && self[directoryLength - 1] != '/') --directoryLength;
  return directoryLength == 0 ? 0 : TryDirectory(self, directoryLength, buffer);
}

unsigned AlongPath(const char* path, char* buffer) {
  if (path == nullptr) return 0;
  for (const char* start = path;; ++path) {
    // The closing NUL ends an entry just as a colon does, so the last directory is tried too.
    // "/bin::/opt" tries /bin, the current directory and /opt.
    if (*path != ':' && *path != '\0') continue;
    unsigned found = TryDirectory(start, static_cast<unsigned>(path - start), buffer);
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
    // COMSPEC is taken without looking for the file; only a path too long for the buffer falls
    // through to the search.
    if (!path.Overflowed()) return path.size();
  }
  if (unsigned length = BesideRunningProgram(buffer)) return length;
  if (unsigned length = AlongPath(FindEnv(envp, "PATH"), buffer)) return length;
  // Clears what a failed attempt may have left in the buffer.
  buffer[0] = '\0';
  return 0;
}

}  // namespace spawn
