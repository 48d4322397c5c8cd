// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dosbox/tree_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace platform::dosbox {
namespace {

void RemoveContent(int directoryFd) {
  DIR* listing = fdopendir(directoryFd);
  if (listing == nullptr) return static_cast<void>(close(directoryFd));
  while (const dirent* entry = readdir(listing)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") RemoveTree(directoryFd, entry->d_name);
  }
  closedir(listing);
}

}  // namespace

void RemoveTree(int directoryFd, const char* name) {
  // unlinkat removes a link itself; only a real directory refuses, and only that is opened.
  if (unlinkat(directoryFd, name, 0) == 0 || errno != EISDIR) return;
  int inner = openat(directoryFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (inner < 0) return;
  RemoveContent(inner);
  unlinkat(directoryFd, name, AT_REMOVEDIR);
}

}  // namespace platform::dosbox
