// list.com FILE: shows a text file full screen.
#include "platform/device.h"
#include "platform/dos_exec.h"
#include "platform/program.h"
#include "platform/viewer/viewer.h"

int main(int argc, char** argv) {
  platform::StartProgram(argc, argv);
  if (!platform::OpenTerminalDisplay({})) return 1;
  platform::viewer::RunViewer(dos::ParamStr(1));
  platform::EndProgram(0);
}
