// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/own_directory.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::drive {

// Takes the running program's directory from the /proc/self/exe link, and compares directories by
// device and inode.
std::string OwnDirectory() {
  char buffer[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  // readlink cuts silently, so a full buffer may hold a shortened path and counts as failure.
  if (length <= 0 || length >= static_cast<ssize_t>(sizeof buffer)) return std::string();
  std::string path(buffer, static_cast<size_t>(length));
  size_t slash = path.rfind('/');
  // "/list.com" gives "/", not an empty text.
  return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

bool SameHostDirectory(std::string_view a, std::string_view b) {
  struct stat first, second;
  // An empty or missing directory matches nothing, even itself.
  return !a.empty() && !b.empty() && stat(std::string(a).c_str(), &first) == 0 &&
         stat(std::string(b).c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace platform::drive
