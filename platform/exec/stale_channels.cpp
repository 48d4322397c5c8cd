#include "platform/exec/stale_channels.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>

#include "platform/spawn/channel.h"

namespace platform::exec {
namespace {

// The starter's pid from "keys-<pid>-...", or 0 for a name that is not a channel's.
pid_t StarterOf(std::string_view name) {
  constexpr std::string_view kPrefix = spawn::kChannelPrefix;
  if (!name.starts_with(kPrefix)) return 0;
  name.remove_prefix(kPrefix.size());
  pid_t pid = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  bool wellFormed = error == std::errc() && end != name.data() && *end == '-' && pid > 0;
  return wellFormed ? pid : 0;
}

// A pid that is in use by any process, ours or not, may still be the starter's: only ESRCH
// proves it gone.
bool HasEnded(pid_t pid) {
  return kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

void RemoveStaleChannels(char* const* envp) {
  char directory[spawn::kPathCapacity];
  if (spawn::ChannelDirectory(envp, directory) == 0) return;
  int fd = open(directory, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  DIR* listing = fdopendir(fd);
  if (listing == nullptr) return static_cast<void>(close(fd));
  while (const dirent* entry = readdir(listing)) {
    pid_t starter = StarterOf(entry->d_name);
    if (starter != 0 && HasEnded(starter)) unlinkat(fd, entry->d_name, 0);
  }
  closedir(listing);
}

}  // namespace platform::exec
