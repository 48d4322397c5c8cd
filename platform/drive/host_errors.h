#pragma once
// DOS result codes, and the host's errors mapped onto them.
#include <cstdint>

namespace platform::drive {

constexpr uint16_t kFileNotFound = 2;
constexpr uint16_t kPathNotFound = 3;
constexpr uint16_t kTooManyOpenFiles = 4;
constexpr uint16_t kAccessDenied = 5;
constexpr uint16_t kNoMoreFiles = 18;
constexpr uint16_t kLockViolation = 33;
constexpr uint16_t kReadPastEnd = 100;
constexpr uint16_t kDiskFull = 101;
constexpr uint16_t kFileNotOpen = 103;
constexpr uint16_t kSeekError = 131;

// The code for a failed open or create of a file.
uint16_t FileErrorOf(int hostErrno);
// The code for a failure to reach or read a directory.
uint16_t DirectoryErrorOf(int hostErrno);

}  // namespace platform::drive
