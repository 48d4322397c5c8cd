// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/base/text_string.h"
#include "platform/dos_files.h"
#include "platform/drive/host_path.h"
#include "platform/host/directory_lock.h"

namespace dos {
namespace {

// DOS keeps a current directory of at most 64 characters behind "C:\"; programs rely on the
// whole text fitting 79.
constexpr size_t kLongestDirectory = 79;

std::string DosWorkingDirectory() {
  std::string cwd = platform::drive::HostWorkingDirectory();
  if (cwd.empty()) return {};
  std::string dos = platform::drive::DosPathOf(cwd);
  platform::drive::RememberDirectory(dos, cwd);
  return dos;
}

}  // namespace

Text CurrentDirectory() {
  std::string dos = DosWorkingDirectory();
  return dos.size() > kLongestDirectory ? Text() : ToText(dos);
}

bool CurrentDirectoryTooLong() {
  return DosWorkingDirectory().size() > kLongestDirectory;
}

void ShareCurrentDirectoryLock() {
  platform::host::ShareDirectoryLock(".");
}

}  // namespace dos
