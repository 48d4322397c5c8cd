// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/host_errors.h"

#include <cerrno>

namespace platform::drive {

uint16_t FileErrorOf(int hostErrno) {
  switch (hostErrno) {
    case ENOENT:
      return dos::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return dos::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return dos::kTooManyOpenFiles;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return dos::kDiskFull;
    default:
      return dos::kAccessDenied;
  }
}

// A missing directory is a path not found; the full-disk errors, which reading a directory never
// gives, count as access denied like any other.
uint16_t DirectoryErrorOf(int hostErrno) {
  const uint16_t code = FileErrorOf(hostErrno);
  if (code == dos::kFileNotFound) return dos::kPathNotFound;
  if (code == dos::kDiskFull) return dos::kAccessDenied;
  return code;
}

}  // namespace platform::drive
