// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one rule by which every search of the host's programs takes a file, and the host PATH
// they search.
#include <string>
#include <vector>

namespace platform::host {

// A regular file, through links, that this process may execute: what execve would start, so
// that a search goes on past a file whose execute bits are another user's, as the host's shells
// do.
bool IsExecutableFile(const std::string& path);
// The host PATH's directories in order, empty entries left out.
std::vector<std::string> HostPathDirectories();

}  // namespace platform::host
