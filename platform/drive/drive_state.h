// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What drive C: keeps for the whole run: one record, so that one reset puts it back as at
// program start, as the machine's record does for the machine.
#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/drive/directory_listing.h"

namespace platform::drive {

// A directory's identity and change times, which tell whether its snapshot still holds.
struct DirectoryStamp {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified = {};
  timespec changed = {};
  bool operator==(const DirectoryStamp& o) const {
    return device == o.device && inode == o.inode && SameTime(modified, o.modified) &&
           SameTime(changed, o.changed);
  }
  static bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  }
};

struct CachedListing {
  DirectoryStamp stamp;
  std::shared_ptr<const dos::DirectoryListing> listing;
  bool watched = false;
};

struct DirectoryWatcher {
  int descriptor = -1;
  // Paths by watch: two paths of one directory (through a symbolic link) share a watch.
  std::unordered_map<int, std::vector<std::string>> paths;
};

// A directory a program was told (its current directory, a PATH entry).
struct RememberedDirectory {
  std::string dosPath;  // upper case, without a trailing backslash
  std::string hostPath;
};

struct DriveState {
  uint16_t ioResult = 0;  // what IoResult reports next
  uint16_t dosError = 0;  // what DosError reports
  std::unordered_map<std::string, CachedListing> listings;
  DirectoryWatcher watcher;
  std::vector<RememberedDirectory> remembered;  // newest last
  WallSeconds clock = nullptr;                  // nullptr: the host's
  unsigned directoryReads = 0;
};

DriveState& Drive();
// Closes the watch on directories and forgets everything else, the clock set by a test included.
void ResetDriveState();

}  // namespace platform::drive
