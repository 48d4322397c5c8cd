// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/host/directory_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

namespace platform::host {
namespace {

// Rounds of looking again when the lock was busy but no exclusive holder showed: a holder that
// just let go, or sharers that stay.
constexpr int kLookAgain = 3;
// Between looks while another run holds the lock alone: runs take milliseconds.
constexpr long kPauseNanoseconds = 10'000'000;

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

// Waiting by looking again, not in flock: a front-end that starts meanwhile must make us refuse,
// not wait for it to end.
LockOutcome ExclusiveDirectoryLock::Take(const std::string& directory, std::error_code& error) {
  if (fd_ < 0) fd_ = OpenDirectory(directory);
  if (fd_ < 0) return Failed(error);
  for (int quiet = 0; quiet < kLookAgain;) {
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return LockOutcome::kTaken;
    if (errno != EWOULDBLOCK) return Failed(error);
    if (!HeldExclusively(directory)) {
      ++quiet;
      continue;
    }
    quiet = 0;
    const timespec pause = {0, kPauseNanoseconds};
    nanosleep(&pause, nullptr);
  }
  return LockOutcome::kShared;
}

void ShareDirectoryLock(const std::string& directory) {
  if (SharedFd >= 0) close(SharedFd);
  SharedFd = OpenDirectory(directory);
  if (SharedFd >= 0) WaitFor(SharedFd, LOCK_SH);
}

}  // namespace platform::host
