#include "host_setup/host_search.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "host_setup/engine_kinds.h"
#include "host_setup/wad_header.h"

namespace host_setup {
namespace {

namespace fs = std::filesystem;

// The IWADs in the order DOOM's own programs prefer them, Freedoom's after the game's.
constexpr std::string_view kIwadNames[] = {"doom.wad",      "doom2.wad", "doom1.wad",
                                           "plutonia.wad",  "tnt.wad",   "freedoom1.wad",
                                           "freedoom2.wad", "freedm.wad"};

bool IsExecutableFile(const fs::path& path) {
  std::error_code error;
  fs::file_status status = fs::status(path, error);
  constexpr fs::perms kAnyExecute =
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  return !error && fs::is_regular_file(status) &&
         (status.permissions() & kAnyExecute) != fs::perms::none;
}

std::vector<fs::path> SplitList(const char* list) {
  std::vector<fs::path> directories;
  if (list == nullptr) return directories;
  std::string_view rest = list;
  while (true) {
    size_t colon = rest.find(':');
    std::string_view one = rest.substr(0, colon);
    if (!one.empty()) directories.emplace_back(one);
    if (colon == std::string_view::npos) return directories;
    rest.remove_prefix(colon + 1);
  }
}

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The entry of directory whose name is name in any letter case, an exact match first.
std::optional<fs::path> EntryInAnyCase(const fs::path& directory, std::string_view name) {
  std::error_code error;
  if (fs::is_regular_file(directory / name, error)) return directory / name;
  std::optional<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    std::string entryName = entry.path().filename().string();
    if (LowerAscii(entryName) == name && entry.is_regular_file(error) &&
        (!found || entryName < found->filename().string()))
      found = entry.path();
  }
  return found;
}

}  // namespace

SearchPlaces HostSearchPlaces() {
  SearchPlaces places;
  places.programs = SplitList(std::getenv("PATH"));
  places.programs.emplace_back("/usr/games");
  if (const char* single = std::getenv("DOOMWADDIR"); single != nullptr && *single != '\0')
    places.iwads.emplace_back(single);
  for (const fs::path& one : SplitList(std::getenv("DOOMWADPATH"))) places.iwads.push_back(one);
  places.iwads.emplace_back("/usr/share/games/doom");
  places.iwads.emplace_back("/usr/local/share/games/doom");
  return places;
}

std::optional<fs::path> FindProgram(const std::string& name, const SearchPlaces& places) {
  if (name.find('/') != std::string::npos)
    return IsExecutableFile(name) ? std::optional<fs::path>(fs::absolute(name)) : std::nullopt;
  for (const fs::path& directory : places.programs)
    if (IsExecutableFile(directory / name)) return fs::absolute(directory / name);
  return std::nullopt;
}

std::optional<fs::path> FindAnyEngine(const SearchPlaces& places) {
  for (const EngineKind& kind : kEngineKinds)
    if (auto found = FindProgram(std::string(kind.name), places)) return found;
  return std::nullopt;
}

std::optional<fs::path> FindIwad(const fs::path& gameDirectory, const SearchPlaces& places) {
  std::vector<fs::path> directories = {gameDirectory};
  directories.insert(directories.end(), places.iwads.begin(), places.iwads.end());
  for (const fs::path& directory : directories)
    for (std::string_view name : kIwadNames)
      if (auto found = EntryInAnyCase(directory, name); found && IsIwadFile(*found))
        return fs::absolute(*found);
  return std::nullopt;
}

}  // namespace host_setup
