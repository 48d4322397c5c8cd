// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The host's errors mapped onto DOS result codes, and the DOS error variable that directory
// searches and Exec leave.
#include <cstdint>

#include "platform/base/dos_error.h"

namespace platform::drive {

void SetDosError(uint16_t code);

// The code for a failed open or create of a file.
uint16_t FileErrorOf(int hostErrno);
// The code for a failure to reach or read a directory.
uint16_t DirectoryErrorOf(int hostErrno);

}  // namespace platform::drive
