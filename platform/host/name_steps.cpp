// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/host/name_steps.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace platform::host {
namespace {

// Has to directly follow the call it judges, before anything else can change errno.
std::error_code Result(int status) {
  return status == 0 ? std::error_code() : std::error_code(errno, std::generic_category());
}

// The errors of a file system, or a file, that takes no second name.
bool WithoutHardLinks(int error) {
  return error == EPERM || error == EMLINK || error == EOPNOTSUPP || error == ENOSYS;
}

}  // namespace

std::error_code AddName(const std::string& from, const std::string& to, bool& moved) {
  moved = false;
  if (link(from.c_str(), to.c_str()) == 0) return {};
  // A taken name (EEXIST) is not among these errors, so it is reported here and no move is tried.
  if (!WithoutHardLinks(errno)) return Result(-1);
  // Set before the move is tried, so it means something only together with an empty code.
  moved = true;
  return MoveToFreeName(from, to);
}

std::error_code MoveToFreeName(const std::string& from, const std::string& to) {
  // The flag makes the check and the rename one step; a plain rename would replace an existing
  // file.
  return Result(renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
}

std::error_code RenameOver(const std::string& from, const std::string& to) {
  return Result(rename(from.c_str(), to.c_str()));
}

std::error_code RemoveName(const std::string& path) {
  return Result(unlink(path.c_str()));
}

}  // namespace platform::host
