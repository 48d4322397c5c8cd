// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One program file of the game directory as vantor-setup finds it before it changes anything.
#include <filesystem>
#include <string>

#include "host_setup/executable_kind.h"

namespace host_setup {

struct ProgramFile {
  std::filesystem::path path;
  bool present = false;  // anything by that name, a dangling link too
  bool plainFile = false;
  bool symlink = false;
  std::filesystem::path linkTarget;
  std::string head;  // the whole file up to the stub's size limit and one byte more
  ExecutableKind kind = ExecutableKind::kOther;
  bool launcherScript = false;  // a script vantor-setup wrote
};

// The entry of the directory whose name is the upper-case name in any letter case, chosen as
// the platform's DOS names choose it (the exact name, the lower-case one, then byte order);
// the path names the upper-case name when there is none.
ProgramFile InspectEntry(const std::filesystem::path& directory, const std::string& name);

}  // namespace host_setup
