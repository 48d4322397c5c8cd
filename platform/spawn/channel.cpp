// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/spawn/channel.h"

#include "platform/spawn/chars.h"
#include "platform/spawn/environment.h"
#include "platform/spawn/syscalls.h"

namespace spawn {
namespace {

constexpr int kAttempts = 16;
constexpr unsigned kRandomBytes = 8;

// The new descriptor, or a negative errno (sys::kExists: that name was taken, try another). The
// directory's path stands in channel.path; the file's name goes after it.
long TryCreate(unsigned directoryLength, Channel& channel) {
  uint8_t random[kRandomBytes];
  if (sys::GetRandom(random, sizeof random) != static_cast<long>(sizeof random)) return -1;
  chars::Builder name(channel.path + directoryLength, kPathCapacity - directoryLength);
  name.Add('/').Add(kChannelPrefix).AddDecimal(static_cast<unsigned>(sys::GetPid())).Add('-');
  for (uint8_t byte : random) name.AddHexByte(byte);
  if (name.Overflowed()) return -1;
  constexpr int kFlags =
      sys::kReadWrite | sys::kCreate | sys::kExclusive | sys::kNoFollow | sys::kCloseOnExec;
  return sys::Open(channel.path, kFlags, 0600);
}

bool CreateIn(unsigned directoryLength, Channel& channel) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    long fd = TryCreate(directoryLength, channel);
    if (fd >= 0) channel.fd = static_cast<int>(fd);
    if (fd != sys::kExists) return fd >= 0;
  }
  return false;
}

}  // namespace

unsigned PrivateDirectory(const char* base, char* buffer) {
  if (base == nullptr || *base == '\0') return 0;
  auto uid = static_cast<unsigned>(sys::GetUserId());
  chars::Builder path(buffer, kPathCapacity);
  path.Add(base).Add("/vantor-").AddDecimal(uid);
  if (path.Overflowed()) return 0;
  sys::MakeDirectory(buffer, 0700);  // whatever stood there already is judged next
  return sys::PrivateDirectoryOwner(buffer) == static_cast<long>(uid) ? path.size() : 0;
}

unsigned ChannelDirectory(char* const* envp, char* buffer) {
  if (unsigned length = PrivateDirectory(FindEnv(envp, "TMPDIR"), buffer)) return length;
  return PrivateDirectory("/tmp", buffer);
}

bool OpenChannel(char* const* envp, Channel& channel) {
  unsigned directoryLength = ChannelDirectory(envp, channel.path);
  if (directoryLength != 0 && CreateIn(directoryLength, channel)) return true;
  channel.fd = -1;
  channel.path[0] = '\0';
  return false;
}

void CloseChannel(Channel& channel, KeyboardBuffer& keys) {
  int fd = channel.fd;
  if (fd < 0) return;
  uint8_t pair[2];
  // Read from our own descriptor, not by name: whatever now lies at the path is not ours. Its
  // offset is still 0: the child wrote through a descriptor of its own.
  while (sys::Read(fd, pair, 2) == 2) keys.Store(static_cast<uint16_t>(pair[0] | pair[1] << 8));
  sys::Unlink(channel.path);
  sys::Close(fd);
  channel.fd = -1;
  channel.path[0] = '\0';
}

bool WriteToOwnChannel(char* const* envp, const uint8_t* bytes, unsigned count) {
  const char* path = FindOwnTagged(envp, kChannelVariable);
  if (path == nullptr) return false;
  constexpr int kFlags = sys::kWriteOnly | sys::kAppend | sys::kNoFollow | sys::kCloseOnExec;
  long fd = sys::Open(path, kFlags);
  if (fd < 0) return false;
  bool written = sys::Write(static_cast<int>(fd), bytes, count) == static_cast<long>(count);
  sys::Close(static_cast<int>(fd));
  return written;
}

}  // namespace spawn
