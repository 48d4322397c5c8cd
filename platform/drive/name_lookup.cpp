// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/name_lookup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/base/text_string.h"
#include "platform/drive/directory_listing.h"
#include "platform/drive/dos_name.h"
#include "platform/drive/host_errors.h"
#include "platform/drive/host_path.h"
#include "platform/drive/kept_names.h"

namespace platform::drive {
namespace {

// Spellings of a name beyond this many letters are never tried one by one.
constexpr unsigned kMostVariantLetters = 12;
// File systems give a directory a size of some 20 to 40 bytes per entry, and reading and naming
// an entry costs about as much as looking up one name that is not there: with 1,000 WADs the
// hand-off chain was a millisecond slower for a listing than for the 256 spellings of DOOM_O.COM
// (tests/benchmarks/handoff_chain.sh).
constexpr off_t kDirectoryBytesPerEntry = 24;
constexpr off_t kEntriesPerLookUpCost = 1;
// A small ext4 directory is one block of 4,096 bytes whether it holds three names or a hundred,
// so its size tells nothing of its entries; it is read in one call and named in less time than
// all but a few spellings take (126 of them for DOOM.COM).
constexpr off_t kOneBlock = 4096;
constexpr unsigned kMostSpellingsInOneBlock = 8;

bool EntryExists(const std::string& hostDir, std::string_view name) {
  struct stat st;
  return lstat(JoinHostPath(hostDir, name).c_str(), &st) == 0;
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The spellings of a valid name that differ from it in letter case, looked up in byte order
// from the directory's descriptor: the first that exists keeps the name.
class CaseVariants {
 public:
  explicit CaseVariants(std::string_view name) : upper_(UpperAscii(name)) {
    for (size_t i = 0; i < upper_.size(); ++i)
      if (IsLetter(upper_[i])) letters_.push_back(i);
  }
  // Worth trying one by one instead of reading the directory of that size.
  bool CheaperThanListing(const struct stat& dir) const {
    if (letters_.size() > kMostVariantLetters) return false;
    if (dir.st_size <= kOneBlock) return (1u << letters_.size()) <= kMostSpellingsInOneBlock;
    off_t entries = dir.st_size / kDirectoryBytesPerEntry;
    return (off_t{1} << letters_.size()) * kEntriesPerLookUpCost <= entries;
  }
  // The first spelling in byte order before `before` (all of them when it is empty) that
  // exists, skipping the all-upper and all-lower ones, which the caller has looked up.
  std::optional<std::string> FirstExisting(const std::string& hostDir, std::string_view before) {
    if (letters_.size() < 2) return {};  // no spelling but those two
    int dir = open(hostDir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return {};
    std::optional<std::string> found;
    const uint32_t last = (1u << letters_.size()) - 1;
    for (uint32_t mask = 1; mask < last && !found; ++mask) {
      std::string spelling = Spelling(mask);
      if (!before.empty() && spelling >= before) break;
      struct stat st;
      if (fstatat(dir, spelling.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) found = spelling;
    }
    close(dir);
    return found;
  }

 private:
  // Upper case sorts before lower case, so the mask read with the first letter as its highest
  // bit counts the spellings in byte order.
  std::string Spelling(uint32_t mask) const {
    std::string spelling = upper_;
    for (size_t i = 0; i < letters_.size(); ++i)
      if (mask & (1u << (letters_.size() - 1 - i)))
        spelling[letters_[i]] = LowerAscii(spelling[letters_[i]]);
    return spelling;
  }
  std::string upper_;
  std::vector<size_t> letters_;
};

// The working directory's component right below dir, when dir lies on the way to it.
std::optional<std::string> WorkingDirectoryStepBelow(const std::string& dir) {
  std::string cwd = HostWorkingDirectory();
  std::string prefix = dir == "/" ? "/" : dir + "/";
  if (cwd.size() <= prefix.size() || cwd.compare(0, prefix.size(), prefix) != 0) return {};
  std::string rest = cwd.substr(prefix.size());
  return rest.substr(0, rest.find('/'));
}

// A directory that cannot be listed still lets a program reach the working directory below it
// (and any entry named by its exact host name, which the caller has looked up).
Lookup FindWithoutListing(const std::string& dir, std::string_view name) {
  if (auto step = WorkingDirectoryStepBelow(dir))
    if (name == *step || UpperAscii(name) == SingleDosName(*step)) return {0, step};
  return {dos::kAccessDenied, {}};
}

Lookup FromListing(const std::string& dir, std::string_view name) {
  uint16_t error = 0;
  auto listing = ListDirectory(dir, error);
  if (listing == nullptr) return {error, {}};
  const dos::DirectoryEntry* entry = listing->Find(name);
  if (entry == nullptr) return {};
  return {0, entry->hostName};
}

// Looks up the spellings that hold a valid DOS name before any other: the exact upper-case
// one, then the exact lower-case one.
std::optional<std::string> FirstHolderSpelling(const std::string& dir, std::string_view name) {
  for (std::string spelling : {UpperAscii(name), LowerAscii(name)})
    if (spelling != name && EntryExists(dir, spelling)) return spelling;
  return {};
}

// A valid name's own upper-case form, when no spelling that keeps it first is there; none when
// one may be, which makes it an alias and needs the listing.
std::optional<std::string> OwnValidName(const std::string& hostDir, std::string_view hostName) {
  std::string upper = UpperAscii(hostName);
  if (hostName == upper) return upper;
  struct stat dir;
  if (stat(hostDir.c_str(), &dir) != 0) return upper;
  if (EntryExists(hostDir, upper)) return {};
  if (hostName == LowerAscii(hostName)) return upper;
  if (EntryExists(hostDir, LowerAscii(hostName))) return {};
  CaseVariants variants(hostName);
  if (!variants.CheaperThanListing(dir) || variants.FirstExisting(hostDir, hostName)) return {};
  return upper;
}

// An entry's DOS name in a listing; an entry that is not there has the plain form of its name.
std::string NamedIn(const dos::DirectoryListing& listing, std::string_view hostName) {
  const dos::DirectoryEntry* entry = listing.FindByHostName(hostName);
  return entry != nullptr ? entry->dosName : SingleDosName(hostName);
}

}  // namespace

Lookup FindEntry(const std::string& hostDir, std::string_view name) {
  struct stat dir;
  if (stat(hostDir.c_str(), &dir) != 0) return {DirectoryErrorOf(errno), {}};
  if (!S_ISDIR(dir.st_mode)) return {dos::kPathNotFound, {}};
  if (auto kept = KeptListing(hostDir)) {
    const dos::DirectoryEntry* entry = kept->Find(name);
    return entry != nullptr ? Lookup{0, entry->hostName} : Lookup{};
  }
  if (EntryExists(hostDir, name)) return {0, std::string(name)};
  // The owner's read bit decides, also for root, as a DOS drive has no super-user.
  if ((dir.st_mode & S_IRUSR) == 0) return FindWithoutListing(hostDir, name);
  // Every DOS name is a valid 8.3 name, so nothing else can name an entry but its host name.
  if (!IsValidDosName(name)) return {};
  if (auto holder = FirstHolderSpelling(hostDir, name)) return {0, holder};
  // Aliases hold a "~"; without one, only a spelling in other letter case can hold the name.
  CaseVariants variants(name);
  if (name.find('~') == std::string_view::npos && variants.CheaperThanListing(dir))
    return {0, variants.FirstExisting(hostDir, "")};
  return FromListing(hostDir, name);
}

std::string DosNameIn(const std::string& hostDir, std::string_view hostName) {
  if (auto listing = KeptListing(hostDir)) return NamedIn(*listing, hostName);
  if (IsValidDosName(hostName))
    if (auto own = OwnValidName(hostDir, hostName)) return *own;
  if (auto kept = KeptDosName(hostDir, hostName)) return *kept;
  uint16_t error = 0;
  auto listing = ListDirectory(hostDir, error);
  if (listing == nullptr) return SingleDosName(hostName);
  std::string dosName = NamedIn(*listing, hostName);
  KeepDosName(hostDir, hostName, dosName);
  return dosName;
}

}  // namespace platform::drive
