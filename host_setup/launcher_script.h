// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// DOOM_O.EXE and SETUP.EXE as vantor-setup writes them: one exec of our engine program, which
// finds the IWAD and starts the host program named once in the line with every word of its
// caller passed on unchanged.
#include <optional>
#include <string>
#include <string_view>

namespace host_setup {

// "#!/bin/sh", our mark, the name of the IWAD link vantor-setup made (when it made one), and
// `exec STARTER PROGRAM -- "$@"`; nothing when a path or the name holds a newline.
std::optional<std::string> LauncherScript(std::string_view starter, std::string_view program,
                                          std::string_view iwadLink);
// Whether the text is a script that vantor-setup wrote.
bool IsLauncherScript(std::string_view text);
// The program a script of ours starts (also from the scripts that named it first, with the IWAD
// after it); nothing for any other text.
std::optional<std::string> LaunchedProgram(std::string_view text);
// The IWAD link that the script says vantor-setup made; nothing when it says none.
std::optional<std::string> MadeIwadLink(std::string_view text);

}  // namespace host_setup
