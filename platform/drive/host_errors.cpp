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

uint16_t DirectoryErrorOf(int hostErrno) {
  switch (hostErrno) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return dos::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return dos::kTooManyOpenFiles;
    default:
      return dos::kAccessDenied;
  }
}

}  // namespace platform::drive
