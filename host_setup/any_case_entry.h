// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Finding a file of the game directory by a name in any letter case, as the platform's DOS names
// settle a clash: the spelling asked for, then the upper- and the lower-case one, then the first
// in byte order.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host_setup {

// A plain file (through a link) of the directory whose name is name in any ASCII letter case.
std::optional<std::filesystem::path> FileInAnyCase(const std::filesystem::path& directory,
                                                   std::string_view name);
// Any entry of the directory by that name, a dangling link too, by the same rule.
std::optional<std::filesystem::path> EntryInAnyCase(const std::filesystem::path& directory,
                                                    std::string_view name);
// The game's IWAD in the directory: the first of kIwadNames (state/iwad_names.h) that it holds.
std::optional<std::filesystem::path> GameIwad(const std::filesystem::path& directory);

}  // namespace host_setup
