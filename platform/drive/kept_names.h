// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The DOS names of entries of large directories, kept between processes: a game directory whose
// name needs an alias, under a parent of thousands of entries, would otherwise have its parent
// read and named at every start of every program, only to rule out a clash.
#include <optional>
#include <string>
#include <string_view>

namespace platform::drive {

// The DOS name kept for an entry while its directory is unchanged since it was named (same
// device, inode, modification and change times); none otherwise.
std::optional<std::string> KeptDosName(const std::string& hostDir, std::string_view hostName);
// Keeps an entry's DOS name, named from a listing of its directory, where the directory is large
// enough for a listing to cost more than reading a kept name and has settled, so that its times
// tell any later change; does nothing otherwise.
void KeepDosName(const std::string& hostDir, std::string_view hostName, std::string_view dosName);

}  // namespace platform::drive
