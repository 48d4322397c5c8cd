// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// DOS paths on drive C: (the host root) resolved to host paths one component at a time, and
// host paths told as DOS paths.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace platform::drive {

struct ResolvedPath {
  uint16_t error = 0;    // 0, 3 (a directory on the way is missing) or 5 (one cannot be searched)
  std::string hostDir;   // the directory that holds the last component
  std::string leafName;  // the last component as written ("" when the path names a directory)
  std::string hostPath;  // the entry found, else hostDir + "/" + leafName as written
  bool exists = false;
};

// Resolves a DOS path ("C:\GAMES\DOOM.EXE", "MYWAD.TXT", "..\X"), or a host absolute path, for
// a file: the last component is looked up in its directory but need not exist.
ResolvedPath ResolvePath(const Text& name);
// The host working directory; empty when the host cannot tell it.
std::string HostWorkingDirectory();
// "C:\" and the DOS names of the components of a host absolute path.
std::string DosPathOf(const std::string& hostPath);
// Keeps the DOS text a program was told for a directory: paths under it keep naming that
// directory even after a newly arrived sibling has moved its alias in a clash.
void RememberDirectory(const std::string& dosPath, const std::string& hostPath);

}  // namespace platform::drive
