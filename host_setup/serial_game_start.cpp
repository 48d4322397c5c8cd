// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/serial_game_start.h"

#include <cstdint>
#include <optional>

#include "host_setup/launcher_script.h"
#include "host_setup/network_game.h"
#include "host_setup/serial_line.h"
#include "platform/base/text_string.h"
#include "platform/dos_exec.h"
#include "platform/dos_files.h"
#include "platform/dos_find.h"
#include "platform/output/dos_output.h"

namespace host_setup {
namespace {

void Say(const std::string& line) {
  dos::WriteOutputLine(ToText("SerSetUp: " + line));
}

// The engine that DOOM_O.EXE starts, when vantor-setup wrote it; else says why not.
std::optional<std::string> EngineOfGame() {
  dos::File file;
  // With 1 as the record size, the count from BlockRead below serves directly as a length in
  // bytes.
  dos::ResetForReading(file, "DOOM_O.EXE", 1);
  if (dos::IoResult() != 0) {
    Say("no DOOM_O.EXE here: run vantor-setup in the game directory first");
    return std::nullopt;
  }
  uint8_t bytes[1024];
  uint16_t count = dos::BlockRead(file, bytes, sizeof bytes);
  dos::Close(file);
  // The result is dropped: whether the bytes name an engine is left to LaunchedProgram alone.
  dos::IoResult();
  std::optional<std::string> engine =
      LaunchedProgram(std::string(reinterpret_cast<const char*>(bytes), count));
  if (!engine) Say("DOOM_O.EXE was not written by vantor-setup, so its engine is unknown");
  return engine;
}

std::string FileName(const std::string& path) {
  // "/usr/games/abc" gives "abc"; a path without a slash comes back whole.
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SayIgnored(const SerialGame& game) {
  if (game.ignored.empty()) return;
  std::string words;
  for (const std::string& word : game.ignored) words += (words.empty() ? "" : " ") + word;
  Say(words + " ignored: a network game has no serial port or baud rate");
}

}  // namespace

bool StartEngineNetworkGame(const std::vector<std::string>& words) {
  SerialGame game = ReadSerialLine(words);
  SayIgnored(game);
  std::optional<std::string> engine = EngineOfGame();
  if (!engine) return false;
  const std::string engineName = FileName(*engine);
  std::string problem;
  std::optional<std::string> gameWords =
      NetworkGameWords(KindNamed(engineName), engineName, game, problem);
  if (!gameWords) {
    Say(problem);
    return false;
  }
  Say(game.dial ? "joining the game at " + game.address + ", UDP port " + std::to_string(kGamePort)
                : "hosting the game on UDP port " + std::to_string(kGamePort) +
                      "; it starts when the other player has joined");
  dos::Exec("DOOM.EXE", ToText(*gameWords));
  // This tells only whether the program could be started; how the game itself ended does not
  // change the true below.
  if (dos::DosError() != 0) {
    Say("DOOM.EXE could not be started");
    return false;
  }
  return true;
}

}  // namespace host_setup
