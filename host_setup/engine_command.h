// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What vantor-engine starts: the host program that DOOM_O.EXE or SETUP.EXE names, with the game
// directory's IWAD and, for an engine, the DEHACKED patches players expect to apply.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host_setup {

// The program's command line: the program, -iwad with the file that the game directory's IWAD
// leads to, -dehlump for an engine that needs it told, the caller's words as they are, and with
// -deh (the caller's own, else one more at the end) the .DEH (else .BEX) file of each PWAD given
// with -file, found beside it in any letter case. Nothing, with the reason in problem, when the
// directory holds no IWAD.
std::optional<std::vector<std::string>> EngineCommand(const std::filesystem::path& program,
                                                      const std::vector<std::string>& words,
                                                      const std::filesystem::path& gameDirectory,
                                                      std::string& problem);

}  // namespace host_setup
