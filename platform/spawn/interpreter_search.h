// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Finding the command interpreter the way the platform names it in COMSPEC.

namespace spawn {

constexpr unsigned kPathCapacity = 4096;

// The absolute path of the command.com installed with the programs, fixed by the build.
extern const char kInstalledInterpreter[];

// The host COMSPEC when set and not empty, else the command.com beside the running program
// (/proc/self/exe), else the first command.com along the host PATH, else the installed one when
// it is a file, else nothing. Writes the
// path into buffer (kPathCapacity bytes) and returns its length, 0 when none was found.
unsigned FindComspec(char* const* envp, char* buffer);

}  // namespace spawn
