// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What was typed on the interpreter's terminal while a program it ran had it.
namespace platform::shell {

// Discards it: it was meant for that program (a game that plays in a window of its own leaves
// it all behind), never as commands for the interpreter or for the shell it returns to.
void DiscardTerminalInput();

}  // namespace platform::shell
