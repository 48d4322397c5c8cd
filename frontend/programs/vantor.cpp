// VANTOR, the front-end: started in the game directory, it ends by handing its command line to
// whoever started it.
#include "frontend/main_loop.h"
#include "frontend/start_up.h"
#include "platform/device.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  platform::StartProgram(argc, argv);
  platform::RemoveStaleChannels();
  if (!platform::OpenTerminalDisplay({.carryLastScreen = true})) platform::EndProgram(1);
  if (StartUp()) {
    MainLoop();
    ShutDown();
  }
  platform::EndProgram(0);
}
