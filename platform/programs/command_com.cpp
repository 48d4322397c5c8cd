// SPDX-License-Identifier: GPL-2.0-or-later
// command.com: the command interpreter of drive C:.
#include "platform/dos_exec.h"
#include "platform/program.h"
#include "platform/shell/session.h"

int main(int argc, char** argv) {
  platform::StartProgram(argc, argv);
  platform::RemoveStaleRuns();
  platform::shell::AdoptComspec();
  platform::EndProgram(platform::shell::RunCommandInterpreter(dos::CommandTail()));
}
