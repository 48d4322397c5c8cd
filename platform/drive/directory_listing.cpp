// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/directory_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <unordered_map>

#include "platform/base/text_string.h"
#include "platform/drive/directory_watch.h"
#include "platform/drive/dos_name.h"
#include "platform/drive/drive_state.h"
#include "platform/drive/host_errors.h"

namespace dos {

const DirectoryEntry* DirectoryListing::FindByHostName(std::string_view hostName) const {
  auto it =
      std::lower_bound(byHostName.begin(), byHostName.end(), hostName,
                       [&](uint32_t i, std::string_view n) { return entries[i].hostName < n; });
  if (it == byHostName.end() || entries[*it].hostName != hostName) return nullptr;
  return &entries[*it];
}

const DirectoryEntry* DirectoryListing::FindByDosName(std::string_view dosName) const {
  std::string upper = UpperAscii(dosName);
  auto it =
      std::lower_bound(entries.begin(), entries.end(), upper,
                       [](const DirectoryEntry& e, const std::string& n) { return e.dosName < n; });
  if (it == entries.end() || it->dosName != upper) return nullptr;
  return &*it;
}

const DirectoryEntry* DirectoryListing::Find(std::string_view name) const {
  const DirectoryEntry* entry = FindByHostName(name);
  return entry != nullptr ? entry : FindByDosName(name);
}

}  // namespace dos

namespace platform::drive {
namespace {

// File systems stamp changes with a coarse clock, so two changes within one tick leave the same
// times; a snapshot read that soon after a change is kept only while the kernel reports no
// change to the directory, and where it cannot watch it, used once and read again next time.
constexpr time_t kTrustAfterSeconds = 2;
constexpr size_t kCacheLimit = 64;

std::unordered_map<std::string, CachedListing>& Cache() {
  return Drive().listings;
}

void Drop(const std::string& hostDir) {
  auto found = Cache().find(hostDir);
  if (found == Cache().end()) return;
  if (found->second.watched) UnwatchDirectory(hostDir);
  Cache().erase(found);
}

void DropAll(bool watchedOnly) {
  std::vector<std::string> dropped;
  for (const auto& [dir, cached] : Cache())
    if (cached.watched || !watchedOnly) dropped.push_back(dir);
  for (const std::string& dir : dropped) Drop(dir);
}

// Drops the snapshots of watched directories that the kernel has reported changed.
void DropChanged() {
  auto& cache = Cache();
  if (std::none_of(cache.begin(), cache.end(), [](const auto& c) { return c.second.watched; }))
    return;
  DirectoryChanges changes = TakeDirectoryChanges();
  if (changes.lost) return DropAll(true);
  for (const std::string& dir : changes.changed) Drop(dir);
}

DirectoryStamp StampOf(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_mtim, st.st_ctim};
}

}  // namespace

bool DirectorySettled(const struct stat& st) {
  const WallSeconds clock = Drive().clock;
  const int64_t now = clock != nullptr ? clock() : time(nullptr);
  return now - std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec) >= kTrustAfterSeconds;
}

namespace {

std::vector<std::string> ReadHostNames(const std::string& hostDir, uint16_t& error) {
  ++Drive().directoryReads;
  std::vector<std::string> names;
  DIR* dir = opendir(hostDir.c_str());  // glibc opens it close-on-exec
  if (dir == nullptr) {
    error = DirectoryErrorOf(errno);
    return names;
  }
  while (const dirent* e = readdir(dir)) {
    std::string_view name = e->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(dir);
  return names;
}

// A name to sort with its first eight bytes as one big-endian number, so that most comparisons
// are of two numbers; only names that share those bytes are compared in full.
struct SortKey {
  uint64_t prefix = 0;
  std::string_view name;
  uint32_t index = 0;
  bool operator<(const SortKey& o) const {
    return prefix != o.prefix ? prefix < o.prefix : name < o.name;
  }
};

// Padded with zero bytes, which sort before any byte of a name.
uint64_t PrefixOf(std::string_view name) {
  uint64_t prefix = 0;
  for (size_t b = 0; b < sizeof prefix; ++b)
    prefix = prefix << 8 | (b < name.size() ? static_cast<uint8_t>(name[b]) : 0u);
  return prefix;
}

// The indices of the names in byte order of the names.
std::vector<uint32_t> ByteOrder(const std::vector<std::string>& names) {
  std::vector<SortKey> keys(names.size());
  for (uint32_t i = 0; i < names.size(); ++i) keys[i] = {PrefixOf(names[i]), names[i], i};
  std::sort(keys.begin(), keys.end());
  std::vector<uint32_t> order(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].index;
  return order;
}

// The birth times of a directory's entries, looked up from the directory's descriptor, which is
// opened at the first question: most directories have no clash and ask none.
class BirthTimes {
 public:
  BirthTimes(const std::string& hostDir, const std::vector<std::string>& names)
      : hostDir_(hostDir), names_(names) {}
  ~BirthTimes() {
    if (dir_ >= 0) close(dir_);
  }
  BirthTimes(const BirthTimes&) = delete;
  BirthTimes& operator=(const BirthTimes&) = delete;

  // None where the file system keeps no birth time or the entry has gone: such entries keep
  // their names by byte order alone.
  std::optional<int64_t> Of(uint32_t entry) {
    if (dir_ < 0) dir_ = open(hostDir_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct statx st;
    const int flags = AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC;
    if (statx(dir_, names_[entry].c_str(), flags, STATX_BTIME, &st) != 0) return {};
    if ((st.stx_mask & STATX_BTIME) == 0) return {};
    return int64_t{st.stx_btime.tv_sec} * 1'000'000'000 + st.stx_btime.tv_nsec;
  }

 private:
  const std::string& hostDir_;
  const std::vector<std::string>& names_;
  int dir_ = -1;
};

std::shared_ptr<const dos::DirectoryListing> ReadListing(const std::string& hostDir,
                                                         uint16_t& error) {
  std::vector<std::string> hostNames = ReadHostNames(hostDir, error);
  if (error != 0) return nullptr;
  BirthTimes births(hostDir, hostNames);
  std::vector<std::string> dosNames =
      AssignDosNames(hostNames, [&](uint32_t entry) { return births.Of(entry); });
  const std::vector<uint32_t> byDosName = ByteOrder(dosNames);
  const std::vector<uint32_t> byHostName = ByteOrder(hostNames);
  auto listing = std::make_shared<dos::DirectoryListing>();
  listing->hostDir = hostDir;
  listing->entries.reserve(hostNames.size());
  std::vector<uint32_t> placeOf(hostNames.size());  // where each host name's entry went
  for (uint32_t i : byDosName) {
    placeOf[i] = static_cast<uint32_t>(listing->entries.size());
    listing->entries.push_back({std::move(hostNames[i]), std::move(dosNames[i])});
  }
  listing->byHostName.reserve(byHostName.size());
  for (uint32_t i : byHostName) listing->byHostName.push_back(placeOf[i]);
  return listing;
}

void Remember(const std::string& hostDir, const struct stat& st,
              std::shared_ptr<const dos::DirectoryListing> listing, bool settled, bool watched) {
  if (Cache().size() >= kCacheLimit) DropAll(false);
  if (settled || watched) Cache()[hostDir] = {StampOf(st), std::move(listing), watched};
}

std::shared_ptr<const dos::DirectoryListing> KeptFor(const std::string& hostDir,
                                                     const struct stat& st) {
  DropChanged();
  auto found = Cache().find(hostDir);
  if (found != Cache().end() && found->second.stamp == StampOf(st)) return found->second.listing;
  return nullptr;
}

}  // namespace

std::shared_ptr<const dos::DirectoryListing> KeptListing(const std::string& hostDir) {
  struct stat st;
  if (Cache().empty() || stat(hostDir.c_str(), &st) != 0) return nullptr;
  return KeptFor(hostDir, st);
}

void SetDirectoryClock(WallSeconds clock) {
  Drive().clock = clock;
}

unsigned DirectoryReads() {
  return Drive().directoryReads;
}

std::shared_ptr<const dos::DirectoryListing> ListDirectory(const std::string& hostDir,
                                                           uint16_t& error) {
  error = 0;
  struct stat st;
  if (stat(hostDir.c_str(), &st) != 0) {
    error = DirectoryErrorOf(errno);
    return nullptr;
  }
  if (!S_ISDIR(st.st_mode)) return error = dos::kPathNotFound, nullptr;
  // The owner's read bit decides, also for root, as a DOS drive has no super-user.
  if ((st.st_mode & S_IRUSR) == 0) return error = dos::kAccessDenied, nullptr;
  if (auto kept = KeptFor(hostDir, st)) return kept;
  Drop(hostDir);
  // The watch comes before the read, so that no change after the read goes unreported.
  const bool settled = DirectorySettled(st);
  const bool watched = !settled && WatchDirectory(hostDir);
  auto listing = ReadListing(hostDir, error);
  if (listing != nullptr)
    Remember(hostDir, st, listing, settled, watched);
  else if (watched)
    UnwatchDirectory(hostDir);
  return listing;
}

void ForgetDirectory(const std::string& hostDir) {
  Drop(hostDir);
}

std::string JoinHostPath(const std::string& hostDir, std::string_view name) {
  std::string path = hostDir;
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace platform::drive
