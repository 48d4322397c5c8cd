// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The life of a program of ours on this host: its start (the command tail) and its end (the
// terminal restored and the keyboard buffer handed to whoever started it).

namespace platform {

// First call of every main: takes the raw command tail that the starter tagged with our
// process id, else the arguments joined by single spaces.
void StartProgram(int argc, char** argv);
// Around the writes that end a run: SIGINT, SIGTERM, SIGHUP and SIGQUIT wait meanwhile, so that
// none can cut them short; one that came meanwhile ends the program, by that signal, as soon as
// they are let in again.
void HoldEndingSignals();
void ReleaseEndingSignals();
// At the start of command.com and the front-end, the programs that start children most: removes
// the hand-off channels and DOSBox run directories whose starter was killed before it could
// remove them.
void RemoveStaleRuns();
// Last call: closes the display, hands the keyboard buffer off and ends with the exit code.
[[noreturn]] void EndProgram(int exitCode);

}  // namespace platform
