// SPDX-License-Identifier: GPL-2.0-or-later
// vantor-engine PROGRAM -- WORD...: what DOOM_O.EXE and SETUP.EXE exec. Becomes the engine (or
// its set-up program) with the game directory's IWAD and the PWADs' DEHACKED patches, once it
// knows the game can be seen. The words are the host's, as the platform handed them to the
// script, and are never read by a shell.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "host_setup/engine_command.h"
#include "host_setup/host_files.h"
#include "platform/exec/game_display.h"
#include "platform/exec/replace_process.h"
#include "platform/spawn/spawn.h"

int main(int argc, char** argv) {
  if (argc < 3 || std::string_view(argv[2]) != "--") {
    std::cerr << "usage: vantor-engine PROGRAM -- [WORD...]\n";
    return 2;
  }
  if (!platform::HasGameDisplay()) {
    std::cerr << platform::kNoDisplayLine << "\n";
    return 1;
  }
  std::string problem;
  std::optional<std::vector<std::string>> command = host_setup::EngineCommand(
      argv[1], std::vector<std::string>(argv + 3, argv + argc), ".", problem);
  if (!command) {
    std::cerr << "vantor-engine: " << host_setup::Shown(problem) << "\n";
    return 1;
  }
  const std::string reason = platform::exec::ReplaceProcess(*command);
  std::cerr << "vantor-engine: cannot start " << host_setup::Shown(argv[1]) << ": " << reason
            << "\n";
  return spawn::kCannotStartStatus;
}
