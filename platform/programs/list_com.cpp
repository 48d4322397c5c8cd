// SPDX-License-Identifier: GPL-2.0-or-later
// list.com FILE: shows a text file full screen.
#include <cstdio>

#include "platform/dos_exec.h"
#include "platform/machine/device.h"
#include "platform/program.h"
#include "platform/terminal/open_terminal_display.h"
#include "platform/viewer/viewer.h"

namespace {

constexpr char kUsage[] =
    "Usage: list.com FILE\n"
    "Shows a text file full screen in code page 437, tabs expanded; a Ctrl-Z ends the text.\n"
    "Up, Down, PgUp, PgDn, Home and End move through it; Esc or Q leaves.\n";

}  // namespace

int main(int argc, char** argv) {
  platform::StartProgram(argc, argv);
  // Asking for help needs no terminal: it is answered on standard output.
  if (dos::ParamStr(1) == Text("--help")) {
    std::fputs(kUsage, stdout);
    platform::EndProgram(0);
  }
  if (!platform::OpenTerminalDisplay({})) return 1;
  platform::viewer::RunViewer(dos::ParamStr(1));
  platform::EndProgram(0);
}
