// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/kept_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "platform/base/text_string.h"
#include "platform/drive/directory_listing.h"
#include "platform/drive/dos_name.h"
#include "platform/host/host_io.h"
#include "platform/spawn/channel.h"

namespace platform::drive {
namespace {

// Some 2,000 entries: reading and naming them takes a millisecond or more, reading a kept name
// a few microseconds.
constexpr off_t kWorthKeepingBytes = 64 * 1024;

// A kept name's file: the directory's device, inode, modification and change times (seconds,
// then nanoseconds), the host name's length in two bytes, the host name and the DOS name, all
// numbers little-endian.
constexpr size_t kStampBytes = 6 * 8;
constexpr size_t kLongestHostName = 255;
constexpr size_t kLongestDosName = 12;
constexpr size_t kLongestRecord = kStampBytes + 2 + kLongestHostName + kLongestDosName;

void PutNumber(std::string& out, uint64_t value, unsigned bytes) {
  for (unsigned b = 0; b < bytes; ++b) out += static_cast<char>(value >> (8 * b) & 0xff);
}

// The stamp, the host name's length and the host name, as the record starts.
std::string RecordStart(const struct stat& dir, std::string_view hostName) {
  std::string out;
  for (uint64_t value :
       {uint64_t{dir.st_dev}, uint64_t{dir.st_ino}, static_cast<uint64_t>(dir.st_mtim.tv_sec),
        static_cast<uint64_t>(dir.st_mtim.tv_nsec), static_cast<uint64_t>(dir.st_ctim.tv_sec),
        static_cast<uint64_t>(dir.st_ctim.tv_nsec)})
    PutNumber(out, value, 8);
  PutNumber(out, hostName.size(), 2);
  return out += hostName;
}

// "<private directory>/names-<hash>": one file for each directory and entry, so that no two
// programs naming different entries ever replace each other's.
std::optional<std::string> KeptFileOf(const struct stat& dir, std::string_view hostName) {
  char buffer[spawn::kPathCapacity];
  unsigned length = spawn::PrivateDirectory(getenv("TMPDIR"), buffer);
  if (length == 0) length = spawn::PrivateDirectory("/tmp", buffer);
  if (length == 0) return {};
  const uint64_t hash = Fnv1a(RecordStart(dir, hostName).erase(16, kStampBytes - 16));
  std::string path(buffer, length);
  path += "/names-";
  for (int shift = 60; shift >= 0; shift -= 4) path += "0123456789abcdef"[hash >> shift & 0xf];
  return path;
}

bool Large(const std::string& hostDir, struct stat& dir) {
  return stat(hostDir.c_str(), &dir) == 0 && dir.st_size >= kWorthKeepingBytes;
}

}  // namespace

std::optional<std::string> KeptDosName(const std::string& hostDir, std::string_view hostName) {
  struct stat dir;
  if (hostName.size() > kLongestHostName || !Large(hostDir, dir)) return {};
  auto file = KeptFileOf(dir, hostName);
  if (!file) return {};
  int fd = open(file->c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  std::array<char, kLongestRecord + 1> record;
  ssize_t got = host::ReadFully(fd, record.data(), record.size());
  close(fd);
  const std::string start = RecordStart(dir, hostName);
  if (got <= static_cast<ssize_t>(start.size())) return {};
  const std::string_view read(record.data(), static_cast<size_t>(got));
  if (read.substr(0, start.size()) != start) return {};
  std::string dosName(read.substr(start.size()));
  if (!IsValidDosName(dosName) || dosName != UpperAscii(dosName)) return {};
  return dosName;
}

void KeepDosName(const std::string& hostDir, std::string_view hostName, std::string_view dosName) {
  struct stat dir;
  if (hostName.size() > kLongestHostName || !Large(hostDir, dir) || !DirectorySettled(dir)) return;
  auto file = KeptFileOf(dir, hostName);
  if (!file) return;
  const std::string part = *file + "." + std::to_string(getpid());
  const std::string record = RecordStart(dir, hostName) + std::string(dosName);
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = open(part.c_str(), kFlags, 0600);
  if (fd < 0 && unlink(part.c_str()) == 0) fd = open(part.c_str(), kFlags, 0600);  // a dead run's
  if (fd < 0) return;
  const bool written = host::WriteFully(fd, record.data(), record.size()) == record.size();
  close(fd);
  if (!written || rename(part.c_str(), file->c_str()) != 0) unlink(part.c_str());
}

}  // namespace platform::drive
