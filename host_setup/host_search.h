// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where vantor-setup finds the engine, its set-up program and the IWAD on the host.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host_setup {

struct SearchPlaces {
  std::vector<std::filesystem::path> programs;  // the host PATH, then /usr/games
  // DOOMWADDIR, DOOMWADPATH, /usr/share/games/doom, /usr/local/share/games/doom
  std::vector<std::filesystem::path> iwads;
};
SearchPlaces HostSearchPlaces();

// A program by name along the program places; a name holding a slash is a path and stands for
// itself. Only an executable plain file counts.
std::optional<std::filesystem::path> FindProgram(const std::string& name,
                                                 const SearchPlaces& places);
// The first engine of kEngineKinds installed.
std::optional<std::filesystem::path> FindAnyEngine(const SearchPlaces& places);
// The game directory's own IWAD (kIwadNames, then Freedoom's, in any letter case), else
// the first along the IWAD places.
std::optional<std::filesystem::path> FindIwad(const std::filesystem::path& gameDirectory,
                                              const SearchPlaces& places);

}  // namespace host_setup
