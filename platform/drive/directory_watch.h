// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The kernel's notices of entries arriving in or leaving directories, for snapshots read too soon
// after a change for the directory's times to tell the next one.
#include <string>
#include <vector>

namespace platform::drive {

// False where the host cannot watch it (no notices, or too many watches).
bool WatchDirectory(const std::string& hostDir);
void UnwatchDirectory(const std::string& hostDir);

struct DirectoryChanges {
  std::vector<std::string> changed;  // watched directories with notices since the last call
  bool lost = false;                 // notices were lost: any watched directory may have changed
};
DirectoryChanges TakeDirectoryChanges();

}  // namespace platform::drive
