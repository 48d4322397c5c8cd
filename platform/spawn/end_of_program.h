// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What happens to the keystrokes a program of ours leaves when it ends, and the typed input of
// a command.com that such a program ended in.
#include "platform/base/text.h"
#include "platform/spawn/keyboard_buffer.h"

namespace spawn {

// With a channel tagged with our pid, appends keys to it. Otherwise (started from a host shell)
// this process becomes the command interpreter (found as COMSPEC is found) running the complete
// lines of keys as typed input; keystrokes after the last carriage return, and every line when no
// interpreter can be run, are printed on stderr with a one-line notice. Returns unless it execs.
void HandOffAtEnd(char* const* envp, KeyboardBuffer& keys);

// In command.com: true when this process is the interpreter a program ended in; the keystrokes
// it was given are appended to keys. It runs them and ends when they run out.
bool TakeTypedInput(char* const* envp, KeyboardBuffer& keys);
// Takes the keystrokes up to and including the next carriage return and gives their characters
// without it. False, taking nothing, when no carriage return waits.
bool TakeTypedLine(KeyboardBuffer& keys, Text& line);

}  // namespace spawn
