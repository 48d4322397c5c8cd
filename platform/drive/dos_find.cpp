// SPDX-License-Identifier: GPL-2.0-or-later
// Directory search over snapshots of host directories. A host directory has no stable order, so
// entries come in byte order of their DOS names, "." and ".." first, as DOS lists them.
#include "platform/dos_find.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

#include "platform/base/text_string.h"
#include "platform/drive/directory_listing.h"
#include "platform/drive/drive_state.h"
#include "platform/drive/host_errors.h"
#include "platform/drive/host_path.h"
#include "platform/drive/wildcard.h"

namespace platform::drive {
void SetDosError(uint16_t code) {
  Drive().dosError = code;
}
}  // namespace platform::drive

namespace dos {

// Entries are looked up from the directory's descriptor, which spares the kernel a walk of the
// whole path for each of them.
struct SearchDirectory {
  explicit SearchDirectory(const std::string& hostDir)
      : descriptor(open(hostDir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
  SearchDirectory(const SearchDirectory&) = delete;
  SearchDirectory& operator=(const SearchDirectory&) = delete;
  ~SearchDirectory() {
    if (descriptor >= 0) close(descriptor);
  }
  const int descriptor;
};

namespace {

using namespace platform::drive;

struct Candidate {
  std::string_view dosName;
  const char* hostName = nullptr;  // within the directory
  bool dotFile = false;
};

unsigned DotEntries(const DirectoryListing& listing) {
  return listing.hostDir == "/" ? 0 : 2;
}

bool CandidateAt(const DirectoryListing& listing, unsigned index, Candidate& out) {
  unsigned dots = DotEntries(listing);
  if (index < dots) {
    out = {index == 0 ? "." : "..", index == 0 ? "." : "..", false};
    return true;
  }
  if (index - dots >= listing.entries.size()) return false;
  const DirectoryEntry& entry = listing.entries[index - dots];
  out = {entry.dosName, entry.hostName.c_str(), entry.hostName[0] == '.'};
  return true;
}

// Without a descriptor (none left to open) the entry is looked up by its whole path.
bool StatEntry(const SearchRec& rec, const char* hostName, struct stat& st) {
  if (rec.directory != nullptr && rec.directory->descriptor >= 0)
    return fstatat(rec.directory->descriptor, hostName, &st, 0) == 0;
  return stat(JoinHostPath(rec.listing->hostDir, hostName).c_str(), &st) == 0;
}

void EndSearch(SearchRec& rec) {
  rec.listing.reset();
  rec.directory.reset();
}

uint8_t AttributesOf(const struct stat& st, bool dotFile) {
  uint8_t attr = 0;
  if (S_ISDIR(st.st_mode))
    attr = kDirectory;
  else
    attr = S_ISREG(st.st_mode) ? kArchive : kSystem;  // pipes, sockets, devices: system entries
  if ((st.st_mode & S_IWUSR) == 0) attr |= kReadOnly;
  if (dotFile) attr |= kHidden;
  return attr;
}

// Plain and read-only entries always come; hidden, system and directory entries only when the
// mask asks for them.
bool Wanted(uint8_t attr, uint8_t mask) {
  return (attr & (kHidden | kSystem | kDirectory) & ~mask) == 0;
}

int32_t SizeOf(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return 0;
  return st.st_size > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                          : static_cast<int32_t>(st.st_size);
}

void SplitPattern(const Text& pattern, Text& directory, Text& file) {
  unsigned cut = 0;
  for (unsigned i = 0; i < pattern.size(); ++i)
    if (pattern[i] == '\\' || pattern[i] == '/' || (i == 1 && pattern[i] == ':')) cut = i + 1;
  directory = pattern.Copy(0, cut);
  file = pattern.Copy(cut, Text::kCapacity);
}

uint16_t OpenSearch(const Text& pattern, SearchRec& rec) {
  Text directory, file;
  SplitPattern(pattern, directory, file);
  if (file.empty()) return dos::kFileNotFound;
  ResolvedPath dir = ResolvePath(directory);
  if (dir.error != 0) return dir.error;
  if (!dir.exists) return dos::kPathNotFound;
  uint16_t error = 0;
  rec.listing = ListDirectory(dir.hostPath, error);
  if (error == 0) rec.directory = std::make_shared<const SearchDirectory>(dir.hostPath);
  rec.pattern = file;
  return error;
}

}  // namespace

uint16_t DosError() {
  return platform::drive::Drive().dosError;
}

void FindFirst(const Text& pattern, uint8_t attributeMask, SearchRec& rec) {
  EndSearch(rec);
  rec.next = 0;
  rec.mask = attributeMask;
  uint16_t error = OpenSearch(pattern, rec);
  if (error != 0) {
    EndSearch(rec);
    return SetDosError(error);
  }
  FindNext(rec);
}

void FindNext(SearchRec& rec) {
  if (rec.listing == nullptr) return SetDosError(dos::kNoMoreFiles);
  DosPattern pattern = CompilePattern(ToString(rec.pattern));
  Candidate candidate;
  while (CandidateAt(*rec.listing, rec.next++, candidate)) {
    struct stat st;
    // A dangling symbolic link, or an entry gone since the snapshot, is no entry to report.
    if (!Matches(pattern, candidate.dosName) || !StatEntry(rec, candidate.hostName, st)) continue;
    uint8_t attr = AttributesOf(st, candidate.dotFile);
    if (!Wanted(attr, rec.mask)) continue;
    rec.attr = attr;
    rec.size = SizeOf(st);
    rec.name = ToText(candidate.dosName);
    return SetDosError(0);
  }
  EndSearch(rec);
  SetDosError(dos::kNoMoreFiles);
}

}  // namespace dos
