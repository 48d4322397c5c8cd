// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Whole reads and writes of host descriptors.
#include <sys/types.h>

#include <cstddef>

namespace platform::host {

// Reads until count bytes are in or the file ends; -1 on a read error.
ssize_t ReadFully(int fd, void* buffer, size_t count);
// Writes in as few write(2) calls as the host allows (one for any record of ours); returns how
// many bytes went in. Past the file size limit it comes back short instead of being killed.
size_t WriteFully(int fd, const void* buffer, size_t count);

}  // namespace platform::host
