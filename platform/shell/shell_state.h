// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What command.com keeps from command to command: one record, so that one reset puts it back as
// at its start.
namespace platform::shell {

struct ShellState {
  // ECHO at the prompt. A batch run has a state of its own, on at its start, as on DOS, so that
  // a batch file's ECHO OFF never hides the prompt after it.
  bool promptEcho = true;
  // The status of the last command: what its program exited with, 128 + n after signal n, the
  // refusal status when nothing could be run, 0 after a built-in.
  int lastStatus = 0;
  // The prompt says once that the current directory's name is too long to show.
  bool toldTooLong = false;
};

ShellState& Shell();
void ResetShellState();

}  // namespace platform::shell
