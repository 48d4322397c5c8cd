// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/any_case_entry.h"

#include <string>

#include "platform/base/text_string.h"
#include "state/iwad_names.h"

namespace host_setup {
namespace {

namespace fs = std::filesystem;

bool IsPlainFile(const fs::path& path) {
  // The error_code form gives false for a missing or unreadable path where the other form could
  // throw.
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool IsAnyEntry(const fs::path& path) {
  std::error_code error;
  // symlink_status looks at the link and not at its target, which is why a dangling link counts as
  // existing.
  return fs::exists(fs::symlink_status(path, error));
}

// The first spelling of name, in the platform's order, whose entry passes the test.
std::optional<fs::path> SpellingInAnyCase(const fs::path& directory, std::string_view name,
                                          bool (*passes)(const fs::path&)) {
  // Three direct lookups come first, so the directory is read only for a mixed-case spelling that
  // differs from the one asked for.
  for (const std::string& spelling : {std::string(name), UpperAscii(name), LowerAscii(name)})
    if (passes(directory / spelling)) return directory / spelling;
  const std::string wanted = LowerAscii(name);
  std::optional<fs::path> found;
  std::error_code error;
  // A directory that cannot be opened gives an empty loop, and so no result.
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    const std::string entryName = entry.path().filename().string();
    // Directory order is arbitrary, so the smallest name is kept: of DooM.wad and Doom.WAD the
    // first wins, as "M" sorts before "m".
    if (LowerAscii(entryName) == wanted && passes(entry.path()) &&
        (!found || entryName < found->filename().string()))
      found = entry.path();
  }
  return found;
}

}  // namespace

std::optional<fs::path> FileInAnyCase(const fs::path& directory, std::string_view name) {
  return SpellingInAnyCase(directory, name, IsPlainFile);
}

std::optional<fs::path> EntryInAnyCase(const fs::path& directory, std::string_view name) {
  return SpellingInAnyCase(directory, name, IsAnyEntry);
}

// The order of kIwadNames outranks spelling: an earlier name in odd letter case beats a later one
// spelled exactly.
std::optional<fs::path> GameIwad(const fs::path& directory) {
  for (std::string_view name : kIwadNames)
    if (std::optional<fs::path> found = FileInAnyCase(directory, name)) return found;
  return std::nullopt;
}

}  // namespace host_setup
