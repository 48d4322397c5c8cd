// SPDX-License-Identifier: GPL-2.0-or-later
// A file rewritten through a scratch file and a rename: the rename is the one step that makes
// the new contents visible, so no instant of a kill or a full disk can show a mix.
#include "platform/drive/whole_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/drive/host_errors.h"
#include "platform/host/host_io.h"

namespace platform::drive {
namespace {

using dos::kAccessDenied;
using dos::kDiskFull;

enum class Scratch { kReplaced, kFailed, kUnusable };

bool CopyTail(int from, int to, size_t start) {
  if (lseek(from, static_cast<off_t>(start), SEEK_SET) < 0) return false;
  std::vector<char> block(64 * 1024);
  for (;;) {
    ssize_t n = host::ReadFully(from, block.data(), block.size());
    if (n < 0) return false;
    if (n == 0) return true;
    if (host::WriteFully(to, block.data(), static_cast<size_t>(n)) != static_cast<size_t>(n))
      return false;
  }
}

// The old file's owner and group, where this process may give them; a file that would change
// hands by the rename is better written in place.
bool TakeOwnership(int fd, const struct stat& old) {
  struct stat made;
  if (fstat(fd, &made) != 0) return false;
  if (made.st_uid == old.st_uid && made.st_gid == old.st_gid) return true;
  return fchown(fd, old.st_uid, old.st_gid) == 0;
}

int MakeScratch(const ResolvedPath& scratch) {
  struct stat dir;
  // The owner's bit decides, also for root: a directory DOS could not write to takes no file.
  if (stat(scratch.hostDir.c_str(), &dir) != 0 || (dir.st_mode & S_IWUSR) == 0) return -1;
  if (scratch.exists) unlink(scratch.hostPath.c_str());
  return open(scratch.hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
}

// old is the status of the file whose owner, group and mode the new one takes (nullptr: a new
// file's own); tailFrom the open file whose bytes after count follow (-1: none).
Scratch ReplaceThroughScratch(const ResolvedPath& target, const ResolvedPath& scratch,
                              const struct stat* old, int tailFrom, const void* bytes,
                              size_t count) {
  int fd = MakeScratch(scratch);
  if (fd < 0) return Scratch::kUnusable;
  Scratch outcome = Scratch::kFailed;
  if (old != nullptr && !TakeOwnership(fd, *old)) {
    outcome = Scratch::kUnusable;
  } else if (host::WriteFully(fd, bytes, count) == count &&
             (tailFrom < 0 || CopyTail(tailFrom, fd, count)) &&
             (old == nullptr || fchmod(fd, old->st_mode & 07777) == 0) && fsync(fd) == 0) {
    outcome = Scratch::kReplaced;
  }
  if (close(fd) != 0) outcome = Scratch::kFailed;
  if (outcome == Scratch::kReplaced &&
      rename(scratch.hostPath.c_str(), target.hostPath.c_str()) != 0)
    outcome = Scratch::kFailed;
  if (outcome != Scratch::kReplaced) unlink(scratch.hostPath.c_str());
  return outcome;
}

// flags add to the open: O_TRUNC for a whole new file, O_NOFOLLOW where no link may be used.
uint16_t WriteInPlace(const std::string& hostPath, const void* bytes, size_t count, int flags = 0) {
  int fd = open(hostPath.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | flags);
  if (fd < 0) return FileErrorOf(errno);
  bool written = host::WriteFully(fd, bytes, count) == count;
  written = close(fd) == 0 && written;
  return written ? 0 : kDiskFull;
}

}  // namespace

uint16_t RewriteStart(const ResolvedPath& target, const ResolvedPath& scratch, const void* bytes,
                      size_t count) {
  struct stat link = {}, st = {};
  const bool exists = lstat(target.hostPath.c_str(), &link) == 0;
  if (exists) {
    if (stat(target.hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return kAccessDenied;
    if ((st.st_mode & S_IRUSR) == 0 || (st.st_mode & S_IWUSR) == 0) return kAccessDenied;
    // A rename would put a plain file where the link was, or part the file from its other
    // names: those keep being written where they are.
    if (S_ISLNK(link.st_mode) || st.st_nlink > 1)
      return WriteInPlace(target.hostPath, bytes, count);
  }
  int old = exists ? open(target.hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY) : -1;
  if (exists && old < 0) return FileErrorOf(errno);
  Scratch outcome =
      ReplaceThroughScratch(target, scratch, exists ? &st : nullptr, old, bytes, count);
  if (old >= 0) close(old);
  if (outcome == Scratch::kUnusable)
    return exists ? WriteInPlace(target.hostPath, bytes, count) : kAccessDenied;
  return outcome == Scratch::kReplaced ? 0 : kDiskFull;
}

uint16_t ReplaceWhole(const ResolvedPath& target, const ResolvedPath& scratch, const void* bytes,
                      size_t count) {
  struct stat own = {};
  const bool exists = lstat(target.hostPath.c_str(), &own) == 0;
  if (exists && !S_ISREG(own.st_mode) && !S_ISLNK(own.st_mode)) return kAccessDenied;
  // A file of this name alone keeps its owner, group and mode; a link or a name shared with
  // others is replaced by a file of its own, and what it led to stays as it was.
  const bool plain = exists && S_ISREG(own.st_mode) && own.st_nlink == 1;
  // As for a rewrite: a file its owner may not read and write is left as it is.
  if (plain && ((own.st_mode & S_IRUSR) == 0 || (own.st_mode & S_IWUSR) == 0)) return kAccessDenied;
  Scratch outcome =
      ReplaceThroughScratch(target, scratch, plain ? &own : nullptr, -1, bytes, count);
  if (outcome == Scratch::kUnusable)
    return plain ? WriteInPlace(target.hostPath, bytes, count, O_TRUNC | O_NOFOLLOW)
                 : kAccessDenied;
  return outcome == Scratch::kReplaced ? 0 : kDiskFull;
}

}  // namespace platform::drive
