// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/launcher_over_game.h"

#include "host_setup/host_files.h"
#include "platform/host/name_steps.h"

namespace host_setup {
namespace {

namespace fs = std::filesystem;
namespace host = platform::host;

// How the game came to its second name, for putting it back.
enum class Aside { kAlready, kLinked, kMoved };

std::optional<std::string> TakeAsideName(const ProgramFile& game, const ProgramFile& aside,
                                         Aside& how) {
  // Set before any return, as PutBack undoes exactly what this records; kAlready means there is
  // nothing to undo.
  how = Aside::kAlready;
  const std::string from = game.path.string(), to = aside.path.string();
  if (aside.present && !aside.launcherScript) return std::nullopt;
  std::error_code error;
  // Our script has to go first, since the game can only be linked or moved to a free name.
  if (aside.present) error = host::RemoveName(to);
  bool moved = false;
  // The game's name in other letter cases would stay beside the launcher's, so it moves.
  const bool dosSpelling = game.path.filename() == "DOOM.EXE";
  // With the exact spelling a second name is enough, because the launcher is then renamed over the
  // first. AddName sets moved when it had to move the file instead.
  if (!error) error = dosSpelling ? host::AddName(from, to, moved) : host::MoveToFreeName(from, to);
  if (error)
    return "cannot give " + Shown(game.path.filename().string()) + " the name " +
           Shown(aside.path.filename().string()) + ": " + error.message();
  how = moved || !dosSpelling ? Aside::kMoved : Aside::kLinked;
  return std::nullopt;
}

void PutBack(const ProgramFile& game, const ProgramFile& aside, Aside how) {
  // After a link the game still has its first name, so only the extra one is removed; after a move
  // it has to travel back.
  if (how == Aside::kLinked) host::RemoveName(aside.path.string());
  if (how == Aside::kMoved) host::MoveToFreeName(aside.path.string(), game.path.string());
}

}  // namespace

std::optional<std::string> InstallOverGame(const fs::path& directory, const ProgramFile& game,
                                           const ProgramFile& aside, std::string_view launcher) {
  Aside how;
  if (std::optional<std::string> reason = TakeAsideName(game, aside, how)) return reason;
  // A failure here leaves whatever stood under DOOM.EXE, so undoing the first step is all that
  // remains.
  std::optional<std::string> reason = ReplaceFile(directory / "DOOM.EXE", launcher);
  if (reason) PutBack(game, aside, how);
  return reason;
}

}  // namespace host_setup
