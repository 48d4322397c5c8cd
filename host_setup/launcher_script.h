#pragma once
// DOOM_O.EXE and SETUP.EXE as vantor-setup writes them: a host program started with an IWAD and
// every word of its caller passed on unchanged.
#include <optional>
#include <string>
#include <string_view>

namespace host_setup {

// "#!/bin/sh", our mark, and one exec of program with -iwad and "$@"; nothing when a path
// holds a newline.
std::optional<std::string> LauncherScript(std::string_view program, std::string_view iwad);
// Whether the text is a script that vantor-setup wrote.
bool IsLauncherScript(std::string_view text);
// The program a script of ours starts; nothing for any other text.
std::optional<std::string> LaunchedProgram(std::string_view text);

}  // namespace host_setup
