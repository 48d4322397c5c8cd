// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/program_file.h"

#include "host_setup/any_case_entry.h"
#include "host_setup/host_files.h"
#include "host_setup/launcher_script.h"
#include "platform/base/text_string.h"
#include "stub/stored_field.h"

namespace host_setup {

namespace fs = std::filesystem;

// Gathers what is known of one entry without changing it. The symbolic link status describes the
// name itself, while ReadHead follows a link, so the kind and the script mark describe the file it
// leads to.
ProgramFile InspectEntry(const fs::path& directory, const std::string& name) {
  ProgramFile entry;
  const fs::path path = EntryInAnyCase(directory, name).value_or(directory / name);
  entry.path = path;
  std::error_code error;
  fs::file_status own = fs::symlink_status(path, error);
  entry.present = !error && fs::exists(own);
  entry.symlink = entry.present && fs::is_symlink(own);
  if (entry.symlink) entry.linkTarget = fs::read_symlink(path, error);
  // The extra byte lets a file of exactly the limit be told from a longer one.
  std::optional<std::string> head = ReadHead(path, StubSizeLimit + 1);
  if (!head) return entry;
  entry.plainFile = true;
  entry.head = *head;
  entry.kind = KindOfExecutable(path, entry.head);
  entry.launcherScript = IsLauncherScript(entry.head);
  return entry;
}

}  // namespace host_setup
