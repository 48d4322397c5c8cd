// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The DOS result codes that file operations, directory searches and Exec leave, named once for
// every layer: the freestanding process core gives them too, so this needs nothing but
// <cstdint>. 0 is success.
#include <cstdint>

namespace dos {

constexpr uint16_t kFileNotFound = 2;
constexpr uint16_t kPathNotFound = 3;
constexpr uint16_t kTooManyOpenFiles = 4;
constexpr uint16_t kAccessDenied = 5;
constexpr uint16_t kNotEnoughMemory = 8;
constexpr uint16_t kBadEnvironment = 10;  // also arguments too large
constexpr uint16_t kBadFormat = 11;       // not an executable
constexpr uint16_t kNoMoreFiles = 18;
constexpr uint16_t kLockViolation = 33;  // a region another process has locked
constexpr uint16_t kReadPastEnd = 100;
constexpr uint16_t kDiskFull = 101;
constexpr uint16_t kFileNotOpen = 103;
constexpr uint16_t kSeekError = 131;  // a seek to a negative record

}  // namespace dos
