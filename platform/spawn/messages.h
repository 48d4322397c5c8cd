// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The process core's own one-line messages on stderr. Names and typed lines are shown with every
// byte outside printable ASCII as `?`, so nothing of them can act on a terminal.
#include <cstdint>

namespace spawn {

// "Cannot start "<name>": <reason>." for a negative errno; gives the DOS code of that reason
// (platform/base/dos_error.h).
uint16_t ReportCannotStart(const char* name, long error);
// "Cannot start command.com: ...", naming every place FindComspec looks, when it finds none.
void ReportNoInterpreter();
// "Not started: "<name>" runs under itself; ...", for a launcher started by its own game.
void ReportRunningUnderItself(const char* name);
// ""<name>" ended by signal <number> (<its name, as SIGSEGV>)", for a child that a signal ended:
// the one wording of that end, wherever a program of ours sees it.
void ReportEndedBySignal(const char* name, unsigned signal);
// "<notice><line>" (the notice ends in its own ": "), the line being the character codes of
// count keystrokes, two bytes each (character code, then scan code) from pairs on.
void ReportKeys(const char* notice, const uint8_t* pairs, unsigned count);

}  // namespace spawn
