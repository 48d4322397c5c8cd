// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What SERSETUP.EXE does in the game directory: learns the engine from DOOM_O.EXE (the one file
// that names it, so an engine changed there is the one SerSetUp drives), says what it ignores,
// and runs DOOM.EXE with the network game's words.
#include <string>
#include <vector>

namespace host_setup {

// The program reached its game (true) or said in one line why not.
bool StartEngineNetworkGame(const std::vector<std::string>& words);

}  // namespace host_setup
