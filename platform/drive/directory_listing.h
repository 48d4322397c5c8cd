// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Snapshots of host directories with the DOS names of their entries, read again when the
// directory has changed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

struct DirectoryEntry {
  std::string hostName;
  std::string dosName;
};

// One directory as it stood when it was read: its entries in byte order of their DOS names
// ("." and ".." not included). Never changed once made, so a search may keep it.
struct DirectoryListing {
  std::string hostDir;  // absolute, without a trailing "/" but for the root
  std::vector<DirectoryEntry> entries;
  std::vector<uint32_t> byHostName;  // indices into entries, in byte order of the host names

  const DirectoryEntry* FindByHostName(std::string_view hostName) const;
  const DirectoryEntry* FindByDosName(std::string_view dosName) const;  // any letter case
  // A name a program passes: an entry's exact host name first, else its DOS name.
  const DirectoryEntry* Find(std::string_view name) const;
};

}  // namespace dos

struct stat;

namespace platform::drive {

// True once a directory's last change lies far enough back for its times to tell the next one.
bool DirectorySettled(const struct stat& dir);
// The snapshot of a host directory, from the cache while the directory is unchanged. Leaves 0,
// 3 (missing or not a directory) or 5 (no owner read bit, or unreadable) in error.
std::shared_ptr<const dos::DirectoryListing> ListDirectory(const std::string& hostDir,
                                                           uint16_t& error);
// The snapshot of a host directory when one is kept and the directory is unchanged since;
// nullptr otherwise. Never reads the directory.
std::shared_ptr<const dos::DirectoryListing> KeptListing(const std::string& hostDir);
// The wall clock, in seconds, that tells whether a directory has settled since its last change:
// the host's, unless a test sets its own (nullptr puts the host's back).
using WallSeconds = int64_t (*)();
void SetDirectoryClock(WallSeconds clock);
// How many times this process has read a directory's entries.
unsigned DirectoryReads();
// Forgets a snapshot after this program changed the directory itself.
void ForgetDirectory(const std::string& hostDir);
// hostDir + "/" + name, without doubling the root's slash.
std::string JoinHostPath(const std::string& hostDir, std::string_view name);

}  // namespace platform::drive
