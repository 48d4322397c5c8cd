// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/command_line.h"

#include "platform/base/version.h"

// An empty optional means that the front-end runs as usual; main prints any other answer and ends
// with 0 before it opens the terminal display.
std::optional<std::string> CommandLineAnswer(const Text& firstWord) {
  const std::string version = std::string(platform::kVersion) + "\n";
  if (firstWord == Text("--version")) return version;
  if (firstWord != Text("--help")) return {};
  // The help starts with the same line that --version prints, its line end included, so the next
  // "\n" leaves a blank line.
  return version +
         "\n"
         "Usage: vantor\n"
         "Run it in the game directory, where the launcher stub is installed as\n"
         "DOOM.EXE. It lists the directory's WAD files, keeps nine PWAD slots and the\n"
         "game settings (VANTOR.CFG), and starts the game, its SETUP or a serial game\n"
         "once it has ended.\n"
         "It needs a terminal of at least 80 x 24; at 24 rows the main screen's lower\n"
         "edge is left out.\n"
         "\n"
         "  --help     shows this text\n"
         "  --version  shows the version\n";
}
