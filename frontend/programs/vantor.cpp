// SPDX-License-Identifier: GPL-2.0-or-later
// VANTOR, the front-end: started in the game directory, it ends by handing its command line to
// whoever started it.
#include <cstdio>

#include "frontend/command_line.h"
#include "frontend/main_loop.h"
#include "frontend/start_up.h"
#include "platform/dos_exec.h"
#include "platform/program.h"
#include "platform/terminal/open_terminal_display.h"

namespace {

constexpr int kRefused = 1;
constexpr int kNotSaved = 2;

}  // namespace

int main(int argc, char** argv) {
  platform::StartProgram(argc, argv);
  if (auto answer = CommandLineAnswer(dos::ParamStr(1))) {
    std::fputs(answer->c_str(), stdout);
    platform::EndProgram(0);
  }
  platform::RemoveStaleRuns();
  if (!platform::OpenTerminalDisplay({.carryLastScreen = true})) platform::EndProgram(kRefused);
  // A shell script or a desktop launcher must be able to tell that nothing ran, or that the
  // user's choices were lost.
  if (!StartUp()) platform::EndProgram(kRefused);
  MainLoop();
  platform::EndProgram(ShutDown() ? 0 : kNotSaved);
}
