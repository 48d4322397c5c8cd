// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// vantor-setup: makes a host directory a game directory of the front-end. The launcher stub
// becomes DOOM.EXE (a foreign DOOM.EXE, the game itself, is renamed DOOM_O.EXE first),
// DOOM_O.EXE and SETUP.EXE start the engine and its set-up program with the IWAD, and
// SERSETUP.EXE is our SerSetUp. For the DOS game the DOS programs stay as they are. Nothing is
// ever overwritten that we did not write, unless forced; a second run changes nothing.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "host_setup/host_search.h"

namespace host_setup {

struct SetupRequest {
  std::filesystem::path directory;
  std::optional<std::string> engine;          // --engine NAME|PATH
  std::optional<std::filesystem::path> iwad;  // --iwad FILE
  bool force = false;                         // --force: replace foreign files
  std::filesystem::path programs;             // where vantor2 and vantor-sersetup are
  SearchPlaces places;
};

// Prints one line per file and how to start; a refusal is one line, with nothing changed.
// Gives the exit status.
int SetUpGameDirectory(const SetupRequest& request, std::ostream& out);

}  // namespace host_setup
