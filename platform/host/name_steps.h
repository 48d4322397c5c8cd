// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Renaming steps for a directory's files that never replace what they must not: each gives the
// error of the call that failed, taken at that call; an empty code is success.
#include <string>
#include <system_error>

namespace platform::host {

// Gives the file at from the second name to, which must be free. A hard link where the file
// system has them; else the file moves to the new name, still replacing nothing, and moved
// says so.
std::error_code AddName(const std::string& from, const std::string& to, bool& moved);
// Moves a file to a free name; fails rather than replace anything there.
std::error_code MoveToFreeName(const std::string& from, const std::string& to);
// Puts the file at from in place of whatever to names, in one step.
std::error_code RenameOver(const std::string& from, const std::string& to);
// Removes the name (a link itself, never what it points to).
std::error_code RemoveName(const std::string& path);

}  // namespace platform::host
