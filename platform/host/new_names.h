// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Files and links made under names of their own beside a file they are to replace, so that no
// link is ever followed and no file of another run, or planted there, is ever touched. Each
// gives the error of the call that failed, taken at that call; an empty code is success.
#include <string>
#include <string_view>
#include <system_error>

namespace platform::host {

// A new file named after beside and this process, holding bytes with the given mode (set on
// the open descriptor) and flushed to the disk; part is its path. Nothing is left on failure.
std::error_code CreatePartFile(const std::string& beside, std::string_view bytes, unsigned mode,
                               std::string& part);
// A new symbolic link to target named the same way.
std::error_code CreatePartLink(const std::string& target, const std::string& beside,
                               std::string& part);
// A size limit then fails the write that passes it, which can be told, instead of ending us.
void IgnoreFileSizeSignal();

}  // namespace platform::host
