// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Putting the launcher in the place of a foreign DOOM.EXE, the game itself, so that the game
// has a name at every step and nothing of the directory is lost on a failure.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host_setup/program_file.h"

namespace host_setup {

// The game takes aside's name (DOOM_O.EXE) as a second name, or moves there where the file
// system keeps no hard links; then the launcher's bytes are renamed over DOOM.EXE in directory.
// A launcher script of ours at aside gives way to the game; anything else there must be the
// game already (a run that ended between the two steps). On failure the game is put back and
// the reason is given.
std::optional<std::string> InstallOverGame(const std::filesystem::path& directory,
                                           const ProgramFile& game, const ProgramFile& aside,
                                           std::string_view launcher);

}  // namespace host_setup
