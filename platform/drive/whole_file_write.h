// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Rewriting the start of a host file, or all of it, so that it is never left half old, half new.
#include <cstddef>
#include <cstdint>

#include "platform/drive/host_path.h"

namespace platform::drive {

// The host side of dos::RewriteFileStart, for a target and a scratch file resolved in the same
// directory. Returns the DOS result code.
uint16_t RewriteStart(const ResolvedPath& target, const ResolvedPath& scratch, const void* bytes,
                      size_t count);

// The host side of dos::ReplaceFile, resolved the same way.
uint16_t ReplaceWhole(const ResolvedPath& target, const ResolvedPath& scratch, const void* bytes,
                      size_t count);

}  // namespace platform::drive
