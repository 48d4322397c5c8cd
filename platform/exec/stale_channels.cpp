// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/exec/stale_channels.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/exec/stale_entries.h"
#include "platform/spawn/channel.h"

namespace platform::exec {

void RemoveStaleChannels(char* const* envp) {
  char directory[spawn::kPathCapacity];
  // A zero result means there is no directory to sweep.
  if (spawn::ChannelDirectory(envp, directory) == 0) return;
  // The lambda captures nothing, so it converts to the plain function pointer; flag 0 makes
  // unlinkat refuse directories.
  RemoveStaleEntries(directory, spawn::kChannelPrefix,
                     [](int directoryFd, const char* name) { unlinkat(directoryFd, name, 0); });
}

}  // namespace platform::exec
