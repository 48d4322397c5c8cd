// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A run of command.com: one command line after /C, the typed input a program of ours ended in,
// or the interactive prompt on the normal screen.
#include "platform/base/text.h"

namespace platform::shell {

// Gives the exit status: after /C that of the line (LastStatus), else 0.
int RunCommandInterpreter(const Text& tail);
// Names this program in COMSPEC for the programs it starts, when the host has no COMSPEC, as the
// DOS interpreter does; a stub in a game directory then finds it without searching.
void AdoptComspec();

}  // namespace platform::shell
