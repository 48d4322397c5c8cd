#include "platform/host/directory_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::host {
namespace {

// Rounds of looking again when the lock was busy but no exclusive holder showed: a holder that
// just let go, or sharers that stay.
constexpr int kLookAgain = 3;

int OpenDirectory(const std::string& directory) {
  return open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int WaitFor(int fd, int operation) {
  int status;
  do status = flock(fd, operation);
  while (status != 0 && errno == EINTR);
  return status;
}

// Whether an exclusive holder has the lock now: a shared lock is then refused too.
bool HeldExclusively(const std::string& directory) {
  int probe = OpenDirectory(directory);
  if (probe < 0) return false;
  bool held = flock(probe, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(probe);
  return held;
}

LockOutcome Failed(std::error_code& error) {
  error = std::error_code(errno, std::generic_category());
  return LockOutcome::kFailed;
}

int SharedFd = -1;

}  // namespace

ExclusiveDirectoryLock::~ExclusiveDirectoryLock() {
  if (fd_ >= 0) close(fd_);
}

LockOutcome ExclusiveDirectoryLock::Take(const std::string& directory, std::error_code& error) {
  if (fd_ < 0) fd_ = OpenDirectory(directory);
  if (fd_ < 0) return Failed(error);
  for (int round = 0; round < kLookAgain; ++round) {
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return LockOutcome::kTaken;
    if (errno != EWOULDBLOCK) return Failed(error);
    if (!HeldExclusively(directory)) continue;
    if (WaitFor(fd_, LOCK_EX) == 0) return LockOutcome::kTaken;
    return Failed(error);
  }
  return LockOutcome::kShared;
}

void ShareDirectoryLock(const std::string& directory) {
  if (SharedFd >= 0) close(SharedFd);
  SharedFd = OpenDirectory(directory);
  if (SharedFd >= 0) WaitFor(SharedFd, LOCK_SH);
}

}  // namespace platform::host
