// SPDX-License-Identifier: GPL-2.0-or-later
// The start and end of a program of ours on the host, over the process core.
#include "platform/program.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "platform/bios.h"
#include "platform/dos_exec.h"
#include "platform/dosbox/run_directory.h"
#include "platform/exec/stale_channels.h"
#include "platform/machine/device.h"
#include "platform/run/run_state.h"
#include "platform/spawn/command_tail.h"
#include "platform/spawn/end_of_program.h"

namespace platform {

void StartProgram(int argc, char** argv) {
  run::Run().commandTail = spawn::ProgramTail(environ, argc, argv);
}

void HoldEndingSignals() {
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
  sigprocmask(SIG_BLOCK, &ending, &run::Run().maskBeforeHold);
}

void ReleaseEndingSignals() {
  sigprocmask(SIG_SETMASK, &run::Run().maskBeforeHold, nullptr);
}

void RemoveStaleRuns() {
  exec::RemoveStaleChannels(environ);
  dosbox::RemoveStaleRunDirectories();
}

void EndProgram(int exitCode) {
  CloseDisplay();
  // The hand-off may turn this process into command.com: nothing buffered may be left behind.
  std::fflush(nullptr);
  spawn::HandOffAtEnd(environ, bios::KeyBuffer());
  std::exit(exitCode);
}

}  // namespace platform

namespace dos {

const Text& CommandTail() {
  return platform::run::Run().commandTail;
}
unsigned ParamCount() {
  return spawn::CountWords(platform::run::Run().commandTail);
}
Text ParamStr(unsigned index) {
  return spawn::Word(platform::run::Run().commandTail, index);
}

}  // namespace dos
