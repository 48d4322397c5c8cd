// VANTOR, the front-end: started in the game directory, it ends by handing its command line to
// whoever started it.
#include <cstdio>

#include "frontend/command_line.h"
#include "frontend/main_loop.h"
#include "frontend/start_up.h"
#include "platform/machine/device.h"
#include "platform/terminal/open_terminal_display.h"
#include "platform/dos_exec.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  platform::StartProgram(argc, argv);
  if (auto answer = CommandLineAnswer(dos::ParamStr(1))) {
    std::fputs(answer->c_str(), stdout);
    platform::EndProgram(0);
  }
  platform::RemoveStaleRuns();
  if (!platform::OpenTerminalDisplay({.carryLastScreen = true})) platform::EndProgram(1);
  if (StartUp()) {
    MainLoop();
    ShutDown();
  }
  platform::EndProgram(0);
}
