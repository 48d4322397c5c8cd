// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The hand-off channel: a file through which a child gives back the keystrokes it left, two bytes
// a keystroke (character code, then scan code).
#include "platform/spawn/interpreter_search.h"
#include "platform/spawn/keyboard_buffer.h"

namespace spawn {

// A closed channel until OpenChannel succeeds; OpenChannel fills the path in.
struct Channel {
  int fd = -1;
  char path[kPathCapacity];
};

// Channel files are named "keys-<pid of their starter>-<random hex>", so that a file left by a
// starter that was killed can be told from the files of starters that still run.
constexpr char kChannelPrefix[] = "keys-";

// Writes "<base>/vantor-<uid>" into buffer (kPathCapacity bytes), made with mode 0700 when
// missing, and returns its length when it is a real directory (not a link) owned by us that only
// we may write in; 0 otherwise, and for an empty or missing base. Nothing is ever made in or
// removed from any other, since someone else could reach into it.
unsigned PrivateDirectory(const char* base, char* buffer);
// The private directory of $TMPDIR, else the one of /tmp, as above; 0 when neither will do.
unsigned ChannelDirectory(char* const* envp, char* buffer);
// Makes a fresh file (exclusive, mode 0600, close-on-exec, a random name with our pid) in the
// channel directory. False when there is none or no file can be made there; the channel then
// stays closed with an empty path, and the child runs without one, as if a host program had
// started it.
bool OpenChannel(char* const* envp, Channel& channel);
// Appends what was left in the file to keys and removes the file.
void CloseChannel(Channel& channel, KeyboardBuffer& keys);
// Appends count bytes of keystroke pairs to the channel tagged for this process; false when there
// is no such channel or it cannot be written.
bool WriteToOwnChannel(char* const* envp, const uint8_t* bytes, unsigned count);

}  // namespace spawn
