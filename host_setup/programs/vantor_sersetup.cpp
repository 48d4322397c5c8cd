// SPDX-License-Identifier: GPL-2.0-or-later
// SerSetUp for the host engines, installed as SERSETUP.EXE: reads the serial-game line and
// starts DOOM (the launcher, so the stored PWADs load on both machines) with the engine's
// network game.
#include <string>
#include <vector>

#include "host_setup/serial_game_start.h"
#include "platform/base/text_string.h"
#include "platform/dos_exec.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  platform::StartProgram(argc, argv);
  std::vector<std::string> words;
  for (unsigned i = 1; i <= dos::ParamCount(); ++i) words.push_back(ToString(dos::ParamStr(i)));
  platform::EndProgram(host_setup::StartEngineNetworkGame(words) ? 0 : 1);
}
