#pragma once
// The hand-off channel: a file through which a child gives back the keystrokes it left, two bytes
// a keystroke (character code, then scan code).
#include "platform/process/interpreter_search.h"
#include "platform/process/keyboard_buffer.h"

namespace spawn {

// A closed channel until OpenChannel succeeds; OpenChannel fills the path in.
struct Channel {
  int fd = -1;
  char path[kPathCapacity];
};

// Makes a fresh file (exclusive, mode 0600, close-on-exec, a random name) in $TMPDIR, else in
// /tmp. False when neither works; the channel then stays closed with an empty path.
bool OpenChannel(char* const* envp, Channel& channel);
// Appends what was left in the file to keys and removes the file.
void CloseChannel(Channel& channel, KeyboardBuffer& keys);
// Appends count bytes of keystroke pairs to the channel tagged with our pid; false when there is
// no such channel or it cannot be written.
bool WriteToOwnChannel(char* const* envp, const uint8_t* bytes, unsigned count);

}  // namespace spawn
