// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/exec/stale_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace platform::exec {
namespace {

// The starter's pid from "<prefix><pid>-...", or 0 for a name not of that form.
pid_t StarterOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return 0;
  name.remove_prefix(prefix.size());
  pid_t pid = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  bool wellFormed = error == std::errc() && end != name.data() &&
                    end != name.data() + name.size() && *end == '-' && pid > 0;
  return wellFormed ? pid : 0;
}

// A pid that is in use by any process, ours or not, may still be the starter's: only ESRCH
// proves it gone.
bool HasEnded(pid_t pid) {
  return kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

void RemoveStaleEntries(const char* directory, std::string_view prefix,
                        void (*remove)(int directoryFd, const char* name)) {
  int fd = open(directory, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  DIR* listing = fdopendir(fd);
  if (listing == nullptr) return static_cast<void>(close(fd));
  while (const dirent* entry = readdir(listing)) {
    pid_t starter = StarterOf(entry->d_name, prefix);
    if (starter != 0 && HasEnded(starter)) remove(fd, entry->d_name);
  }
  closedir(listing);
}

}  // namespace platform::exec
