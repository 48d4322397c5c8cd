// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The lock of a game directory, taken on the directory itself so that it works in a fresh
// directory and whatever the modes of the files in it. The front-end shares it for as long as
// it runs; a run that rewrites the directory's programs holds it alone, and only while no
// front-end shares it.
#include <string>
#include <system_error>

namespace platform::host {

enum class LockOutcome { kTaken, kShared, kFailed };

class ExclusiveDirectoryLock {
 public:
  ExclusiveDirectoryLock() = default;
  ExclusiveDirectoryLock(const ExclusiveDirectoryLock&) = delete;
  ExclusiveDirectoryLock& operator=(const ExclusiveDirectoryLock&) = delete;
  ~ExclusiveDirectoryLock();

  // kShared while front-ends share the lock; waits while another exclusive holder, a run that
  // ends by itself, has it. kFailed gives the error.
  LockOutcome Take(const std::string& directory, std::error_code& error);

 private:
  int fd_ = -1;
};

// Shares the lock of the directory until the process ends or shares another one, after waiting
// for an exclusive holder to let go. A directory that takes no lock is run in all the same.
void ShareDirectoryLock(const std::string& directory);

}  // namespace platform::host
