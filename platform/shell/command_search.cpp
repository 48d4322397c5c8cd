// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shell/command_search.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/base/text_string.h"
#include "platform/drive/directory_listing.h"
#include "platform/drive/dos_name.h"
#include "platform/drive/host_path.h"
#include "platform/drive/name_lookup.h"
#include "platform/drive/own_directory.h"
#include "platform/host/executable_file.h"

namespace platform::shell {
namespace {

using namespace platform::drive;

constexpr std::array<std::string_view, 3> kProgramExtensions = {".COM", ".EXE", ".BAT"};
static_assert(kProgramExtensions.size() == 3);

bool HasDirectory(std::string_view name) {
  return name.find_first_of("\\/:") != std::string_view::npos;
}

std::vector<std::string> SearchDirectories() {
  std::vector<std::string> dirs = {HostWorkingDirectory()};
  for (std::string& dir : host::HostPathDirectories()) dirs.push_back(std::move(dir));
  std::string own = OwnDirectory();
  if (!own.empty() && std::none_of(dirs.begin() + 1, dirs.end(), [&](const std::string& dir) {
        return SameHostDirectory(dir, own);
      }))
    dirs.push_back(own);
  return dirs;
}

bool HasExtension(std::string_view dosName, std::string_view extension) {
  return dosName.size() > 4 && dosName.substr(dosName.size() - 4) == extension;
}

bool IsDosProgramName(std::string_view dosName) {
  return std::any_of(kProgramExtensions.begin(), kProgramExtensions.end(),
                     [&](std::string_view e) { return HasExtension(dosName, e); });
}

// The entry of dir with that name, when it is a plain file (and executable where asked).
std::optional<FoundCommand> Candidate(const std::string& dir, std::string_view name,
                                      bool mustBeExecutable) {
  Lookup found = FindEntry(dir, name);
  if (!found.hostName) return {};
  std::string hostPath = JoinHostPath(dir, *found.hostName);
  struct stat st;
  if (stat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  // A clash moves only an alias's base, so its extension is known from the host name alone.
  const std::string dosName = SingleDosName(*found.hostName);
  // A .COM or .EXE name is run as DOS would run it; the host then says whether it can be.
  if (mustBeExecutable && !IsDosProgramName(dosName) && !host::IsExecutableFile(hostPath))
    return {};
  return FoundCommand{hostPath, HasExtension(dosName, ".BAT")};
}

// A directory without its owner's read bit cannot be searched, also for root.
bool IsSearchable(const std::string& dir) {
  struct stat st;
  return stat(dir.c_str(), &st) == 0 && (st.st_mode & S_IRUSR) != 0;
}

std::optional<FoundCommand> FindIn(const std::string& dir, const std::string& name) {
  if (!IsSearchable(dir)) return {};
  if (name.find('.') == std::string::npos)
    for (std::string_view extension : kProgramExtensions)
      if (auto found = Candidate(dir, name + std::string(extension), false)) return found;
  return Candidate(dir, name, true);
}

}  // namespace

std::optional<FoundCommand> FindCommand(const Text& name) {
  std::string text = ToString(name);
  if (text.empty() || text.find('\0') != std::string::npos) return {};
  if (HasDirectory(text)) {
    ResolvedPath path = ResolvePath(name);
    if (path.error != 0 || path.leafName.empty()) return {};
    return FindIn(path.hostDir, path.leafName);
  }
  for (const std::string& dir : SearchDirectories())
    if (auto found = FindIn(dir, text)) return found;
  return {};
}

}  // namespace platform::shell
