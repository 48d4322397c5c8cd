// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "host_setup/engine_kinds.h"
#include "host_setup/game_directory_setup.h"
#include "host_setup/iwad_link.h"
#include "host_setup/program_file.h"

namespace host_setup {

// The programs installed beside vantor-setup that it puts into a game directory.
inline constexpr char kStubProgram[] = "vantor2";
inline constexpr char kSerSetUpProgram[] = "vantor-sersetup";
inline constexpr char kEngineStarter[] = "vantor-engine";

// What the run found before it changes anything.
struct Findings {
  ProgramFile doom, doomO, setup, serSetUp;
  bool foreignDoom = false;  // DOOM.EXE is the game itself
  bool dosGame = false;
  std::filesystem::path engine, iwad;
  const EngineKind* kind = nullptr;
  IwadLinkPlan iwadLink;
  std::string stub;
};

struct Refusal {
  std::string line;
};

// Reads the directory and the installed programs, and plans the IWAD's link; a refusal means
// nothing may be changed.
std::optional<Refusal> Survey(const SetupRequest& request, Findings& findings);

}  // namespace host_setup
