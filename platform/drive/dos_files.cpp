// SPDX-License-Identifier: GPL-2.0-or-later
// DOS file services over the host's files. Every file is opened close-on-exec, so nothing is
// held open in a child or across a hand-off.
#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/drive/directory_listing.h"
#include "platform/drive/drive_state.h"
#include "platform/drive/host_errors.h"
#include "platform/drive/host_path.h"
#include "platform/drive/whole_file_write.h"
#include "platform/host/host_io.h"

namespace dos {
namespace {

using namespace platform::drive;

// Success is stored as well as failure, so a later call that works overwrites an error nobody has
// fetched through IoResult.
void SetResult(uint16_t code) {
  Drive().ioResult = code;
}

bool IsOwnerReadable(const struct stat& st) {
  return (st.st_mode & S_IRUSR) != 0;
}
bool IsOwnerWritable(const struct stat& st) {
  return (st.st_mode & S_IWUSR) != 0;
}

// A negative handle is the closed mark that CheckOpen tests, and setting it here makes a second
// call do nothing.
void CloseIfOpen(File& file) {
  if (file.handle >= 0) close(file.handle);
  file.handle = -1;
}

// Opens a plain file for reading and writing, or for reading only (O_RDONLY in flags). The
// owner's bits decide, also for root: DOS knows no super-user, and a read-only file stays
// read-only.
uint16_t OpenExisting(File& file, const std::string& hostPath, int flags) {
  struct stat st;
  // The checks come before the open because opening a pipe or a device can block or have effects,
  // and O_TRUNC would empty a file whose owner bits forbid writing.
  if (stat(hostPath.c_str(), &st) != 0) return FileErrorOf(errno);
  const bool writing = (flags & O_ACCMODE) != O_RDONLY;
  if (!S_ISREG(st.st_mode) || !IsOwnerReadable(st) || (writing && !IsOwnerWritable(st)))
    return dos::kAccessDenied;
  int fd = open(hostPath.c_str(), flags | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return FileErrorOf(errno);
  // The path may lead to something else by the time of the open, so the descriptor itself is asked
  // again. Only a descriptor that passes reaches file.handle; after any failure the file stays
  // closed.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return dos::kAccessDenied;
  }
  file.handle = fd;
  return 0;
}

bool HasWildcard(const std::string& name) {
  return name.find_first_of("*?") != std::string::npos;
}

uint16_t CreateNew(File& file, const ResolvedPath& path) {
  // The host would accept these characters and create a file literally named with them, which no
  // DOS name could mean.
  if (HasWildcard(path.leafName)) return dos::kPathNotFound;
  struct stat dir;
  if (stat(path.hostDir.c_str(), &dir) != 0) return dos::kPathNotFound;
  if (!IsOwnerWritable(dir)) return dos::kAccessDenied;
  // O_EXCL makes the call fail if an entry of this name has appeared since the path was resolved,
  // so nothing that exists is opened or emptied here. That case is reported as access denied.
  int fd = open(path.hostPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return errno == EEXIST ? dos::kAccessDenied : FileErrorOf(errno);
  file.handle = fd;
  // A listing cached before the create lacks the new name, and later lookups would miss the file.
  ForgetDirectory(path.hostDir);
  return 0;
}

// An existing file is emptied in place under the same checks as any other open, so it keeps its
// host spelling and mode bits. A missing one goes to CreateNew.
uint16_t Create(File& file, const ResolvedPath& path) {
  if (!path.exists) return CreateNew(file, path);
  struct stat st;
  // A dangling symbolic link is not followed to create a file somewhere else.
  if (stat(path.hostPath.c_str(), &st) != 0) return dos::kAccessDenied;
  return OpenExisting(file, path.hostPath, O_RDWR | O_TRUNC);
}

// DOS positions and sizes are signed 32-bit numbers. A host file of 3,000,000,000 one-byte records
// is reported as 2,147,483,647 instead of wrapping to a negative count.
int32_t ClampRecords(off_t records) {
  return records > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                       : static_cast<int32_t>(records);
}

// Sets the result itself when the file is closed, so callers just return.
bool CheckOpen(const File& file) {
  if (file.handle >= 0) return true;
  SetResult(dos::kFileNotOpen);
  return false;
}

enum class OpenMode { kReadWrite, kReadOnly, kCreate };

void Open(File& file, const Text& name, uint16_t recordSize, OpenMode mode) {
  // The old file is closed before the new name is even resolved, so a failed open leaves the
  // variable closed, not on its former file.
  CloseIfOpen(file);
  // FilePos, FileSize and the block calls divide by the record size, so zero must not be stored.
  file.recordSize = recordSize == 0 ? 1 : recordSize;
  ResolvedPath path = ResolvePath(name);
  if (path.error != 0) return SetResult(path.error);
  if (mode == OpenMode::kCreate) return SetResult(Create(file, path));
  const int flags = mode == OpenMode::kReadOnly ? O_RDONLY : O_RDWR;
  SetResult(path.exists ? OpenExisting(file, path.hostPath, flags) : dos::kFileNotFound);
}

}  // namespace

// Reading clears the code: a second call in a row returns 0, so a caller that needs the value
// twice must keep it.
uint16_t IoResult() {
  uint16_t result = Drive().ioResult;
  Drive().ioResult = 0;
  return result;
}

void Reset(File& file, const Text& name, uint16_t recordSize) {
  Open(file, name, recordSize, OpenMode::kReadWrite);
}

void ResetForReading(File& file, const Text& name, uint16_t recordSize) {
  Open(file, name, recordSize, OpenMode::kReadOnly);
}

void Rewrite(File& file, const Text& name, uint16_t recordSize) {
  Open(file, name, recordSize, OpenMode::kCreate);
}

void Seek(File& file, int32_t record) {
  if (!CheckOpen(file)) return;
  if (record < 0) return SetResult(dos::kSeekError);
  // The cast widens before the multiplication: record 100,000 of 65,535 bytes lies at
  // 6,553,500,000, beyond 32 bits. A position past the end is accepted here and shows up at the
  // next read.
  off_t offset = static_cast<off_t>(record) * file.recordSize;
  SetResult(lseek(file.handle, offset, SEEK_SET) < 0 ? dos::kSeekError : uint16_t{0});
}

int32_t FilePos(File& file) {
  if (!CheckOpen(file)) return 0;
  off_t offset = lseek(file.handle, 0, SEEK_CUR);
  SetResult(offset < 0 ? dos::kSeekError : uint16_t{0});
  // A position inside a record rounds down: offset 300 with 128-byte records is record 2.
  return offset < 0 ? 0 : ClampRecords(offset / file.recordSize);
}

// Asks the descriptor for the size, so the file position does not move. An incomplete last record
// is not counted: 1,000 bytes in 128-byte records give 7.
int32_t FileSize(File& file) {
  if (!CheckOpen(file)) return 0;
  struct stat st;
  if (fstat(file.handle, &st) != 0) return SetResult(dos::kAccessDenied), 0;
  SetResult(0);
  return ClampRecords(st.st_size / file.recordSize);
}

void ReadRecord(File& file, void* record) {
  if (!CheckOpen(file)) return;
  ssize_t n = platform::host::ReadFully(file.handle, record, file.recordSize);
  // A partial last record and a host read error both end as a read past the end.
  SetResult(n == file.recordSize ? uint16_t{0} : dos::kReadPastEnd);
}

void WriteRecord(File& file, const void* record) {
  if (!CheckOpen(file)) return;
  SetResult(platform::host::WriteFully(file.handle, record, file.recordSize) == file.recordSize
                ? uint16_t{0}
                : dos::kDiskFull);
}

// Running short is no error here, unlike in ReadRecord; the caller sees it from the count. Asking
// for 10 records of 128 bytes with 300 bytes left returns 2 and result 0.
uint16_t BlockRead(File& file, void* buffer, uint16_t count) {
  if (!CheckOpen(file)) return 0;
  ssize_t n = platform::host::ReadFully(file.handle, buffer, size_t{count} * file.recordSize);
  SetResult(n < 0 ? dos::kReadPastEnd : uint16_t{0});
  return n < 0 ? uint16_t{0} : static_cast<uint16_t>(static_cast<size_t>(n) / file.recordSize);
}

// A short write reports a full disk but still returns how many whole records went out.
uint16_t BlockWrite(File& file, const void* buffer, uint16_t count) {
  if (!CheckOpen(file)) return 0;
  size_t wanted = size_t{count} * file.recordSize;
  size_t written = platform::host::WriteFully(file.handle, buffer, wanted);
  SetResult(written == wanted ? uint16_t{0} : dos::kDiskFull);
  return static_cast<uint16_t>(written / file.recordSize);
}

void Close(File& file) {
  if (!CheckOpen(file)) return;
  CloseIfOpen(file);
  SetResult(0);
}

namespace {

// Both names resolved in the one directory, the write done by how, the directory's listing then
// read afresh.
void ThroughScratch(const Text& name, const Text& scratchName, const void* bytes, uint16_t count,
                    uint16_t (*how)(const ResolvedPath&, const ResolvedPath&, const void*,
                                    size_t)) {
  ResolvedPath target = ResolvePath(name);
  ResolvedPath scratch = ResolvePath(scratchName);
  if (target.error != 0) return SetResult(target.error);
  if (scratch.error != 0) return SetResult(scratch.error);
  SetResult(how(target, scratch, bytes, count));
  // Done even when the write failed, since it may have changed the directory by then. Forgetting
  // the target's directory is enough only because the scratch file shares it.
  ForgetDirectory(target.hostDir);
}

}  // namespace

void RewriteFileStart(const Text& name, const Text& scratchName, const void* bytes,
                      uint16_t count) {
  ThroughScratch(name, scratchName, bytes, count, RewriteStart);
}

void ReplaceFile(const Text& name, const Text& scratchName, const void* bytes, uint16_t count) {
  ThroughScratch(name, scratchName, bytes, count, ReplaceWhole);
}

// An open file description's lock, not a process-wide POSIX one: closing some other descriptor
// of the same file (a listing, a child's start) must not drop it.
void LockFile(File& file) {
  if (!CheckOpen(file)) return;
  // The zeroed start and length, counted from the beginning, cover the whole file however far it
  // grows. The kernel also requires l_pid to be zero for this kind of lock.
  struct flock whole = {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  // The call does not wait for another holder. A write lock needs a descriptor open for writing,
  // so a file from ResetForReading ends with access denied.
  if (fcntl(file.handle, F_OFD_SETLK, &whole) == 0) return SetResult(0);
  SetResult(errno == EAGAIN || errno == EACCES ? kLockViolation : kAccessDenied);
}

}  // namespace dos
