// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a starter leaves behind when it is killed (SIGKILL gives it no chance to clean up): entries
// named "<prefix><pid>-..." with its pid, which the next start sweeps once that pid is gone.
#include <string_view>

namespace platform::exec {

// Calls remove(directoryFd, name) for each entry of the directory (not followed when a link)
// named "<prefix><pid>-..." whose pid no process has any more.
void RemoveStaleEntries(const char* directory, std::string_view prefix,
                        void (*remove)(int directoryFd, const char* name));

}  // namespace platform::exec
