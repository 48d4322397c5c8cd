// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/host/executable_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/base/colon_list.h"

namespace platform::host {

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  // The regular-file test matters because directories carry execute bits too, and access alone
  // would accept them.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> HostPathDirectories() {
  std::vector<std::string> directories;
  // Shells read an empty entry as the current directory, which is thus never searched here.
  for (std::string_view one : SplitColonList(std::getenv("PATH")))
    if (!one.empty()) directories.emplace_back(one);
  return directories;
}

}  // namespace platform::host
