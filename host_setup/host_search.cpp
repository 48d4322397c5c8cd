// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/host_search.h"

#include <cstdlib>
#include <iterator>
#include <string_view>
#include <vector>

#include "host_setup/any_case_entry.h"
#include "host_setup/engine_kinds.h"
#include "host_setup/wad_header.h"
#include "platform/base/colon_list.h"
#include "platform/host/executable_file.h"
#include "state/iwad_names.h"

namespace host_setup {
namespace {

namespace fs = std::filesystem;

// Freedoom's IWADs, looked for after the game's own.
constexpr std::string_view kFreedoomNames[] = {"freedoom1.wad", "freedoom2.wad", "freedm.wad"};

std::vector<fs::path> SplitList(const char* list) {
  std::vector<fs::path> directories;
  // An empty piece is dropped, because joined with a file name it would mean the current
  // directory.
  for (std::string_view one : SplitColonList(list))
    if (!one.empty()) directories.emplace_back(one);
  return directories;
}

}  // namespace

SearchPlaces HostSearchPlaces() {
  SearchPlaces places;
  for (const std::string& one : platform::host::HostPathDirectories())
    places.programs.emplace_back(one);
  places.programs.emplace_back("/usr/games");
  // The order of these entries is their precedence, since FindIwad takes the first match.
  // DOOMWADDIR is one directory and is not split at colons, unlike DOOMWADPATH.
  if (const char* single = std::getenv("DOOMWADDIR"); single != nullptr && *single != '\0')
    places.iwads.emplace_back(single);
  for (const fs::path& one : SplitList(std::getenv("DOOMWADPATH"))) places.iwads.push_back(one);
  places.iwads.emplace_back("/usr/share/games/doom");
  places.iwads.emplace_back("/usr/local/share/games/doom");
  return places;
}

std::optional<fs::path> FindProgram(const std::string& name, const SearchPlaces& places) {
  // A path is never looked up along the places. It is made absolute against the current directory,
  // so the result still holds when used from elsewhere.
  if (name.find('/') != std::string::npos)
    return platform::host::IsExecutableFile(name) ? std::optional<fs::path>(fs::absolute(name))
                                                  : std::nullopt;
  for (const fs::path& directory : places.programs)
    if (platform::host::IsExecutableFile(directory / name)) return fs::absolute(directory / name);
  return std::nullopt;
}

std::optional<fs::path> FindAnyEngine(const SearchPlaces& places) {
  // The table's order is the preference: an earlier kind wins wherever it is installed, even if a
  // later kind sits in an earlier directory.
  for (const EngineKind& kind : kEngineKinds)
    if (auto found = FindProgram(std::string(kind.name), places)) return found;
  return std::nullopt;
}

std::optional<fs::path> FindIwad(const fs::path& gameDirectory, const SearchPlaces& places) {
  std::vector<fs::path> directories = {gameDirectory};
  directories.insert(directories.end(), places.iwads.begin(), places.iwads.end());
  std::vector<std::string_view> names(kIwadNames.begin(), kIwadNames.end());
  names.insert(names.end(), std::begin(kFreedoomNames), std::end(kFreedoomNames));
  // Directories form the outer loop, so a Freedoom IWAD in the game directory wins over any IWAD
  // further along, while within one directory the names of kIwadNames come first. A file that
  // fails the header check is passed over and the search goes on.
  for (const fs::path& directory : directories)
    for (std::string_view name : names)
      if (auto found = FileInAnyCase(directory, name); found && IsIwadFile(*found))
        return fs::absolute(*found);
  return std::nullopt;
}

}  // namespace host_setup
