// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shell/change_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/drive/host_path.h"
#include "platform/output/standard_output.h"
#include "platform/shell/line_words.h"

namespace platform::shell {
namespace {

bool EnterDirectory(const Text& name) {
  drive::ResolvedPath path = drive::ResolvePath(name);
  struct stat st;
  if (path.error != 0 || !path.exists || stat(path.hostPath.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && chdir(path.hostPath.c_str()) == 0;
}

}  // namespace

void ChangeDirectory(const Text& argument) {
  Text name = Trimmed(argument);
  if (name.empty()) {
    // The DOS names are printable ASCII, so the whole path can be shown, however deep.
    output::Say(drive::DosPathOf(drive::HostWorkingDirectory()) + "\n");
    return;
  }
  if (!EnterDirectory(name)) output::Say("Invalid directory\n");
}

}  // namespace platform::shell
