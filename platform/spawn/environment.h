// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The host environment as an envp array, and the variables our programs pass each other.
#include "platform/base/text.h"
#include "platform/spawn/chars.h"
#include "platform/spawn/syscalls.h"

namespace spawn {

// Each value is "<pid>:<image>:<data>": it is meant for the process with that id running the
// program file that image names, so neither a grandchild that inherits it nor a program that its
// process became by exec (a host script that execs one of ours) mistakes it for its own. The
// typed input alone is meant for the process whatever program it runs: its image stays empty.
// The raw command tail, two hex digits a byte (a tail may hold any byte, NUL included).
constexpr char kTailVariable[] = "VANTOR_TAIL";
// The host path of the hand-off channel file.
constexpr char kChannelVariable[] = "VANTOR_HANDOFF";
// Keystrokes for a command.com that a program of ours ended in, four hex digits each.
constexpr char kTypedVariable[] = "VANTOR_TYPED";

// A program file as a tag names it: its device and inode numbers in hex, or the empty text when
// they cannot be had (a tag with an empty image reaches no program whose own image is known).
struct ImageTag {
  char hex[2 * sys::kFileIdentitySize + 1];
};
void MakeImageTag(const char* path, ImageTag& image);

// Writes "NAME=<pid>:<image>:", the start of a variable meant for the process pid running image
// (the hex of an ImageTag, or "" for any).
void StartTaggedEntry(chars::Builder& entry, const char* name, long pid, const char* image);
// The value of an environment entry "NAME=value" when NAME is name, else nullptr.
const char* EntryValue(const char* entry, const char* name);
// The value of name, or nullptr when it is unset.
const char* FindEnv(char* const* envp, const char* name);
// The data of name when its tag is pid and image; a nullptr image matches any (where a process
// cannot read its own image, its id alone decides). Otherwise nullptr.
const char* FindTagged(char* const* envp, const char* name, long pid, const char* image);
// The data of name when its tag names this process: our pid and the image in /proc/self/exe.
const char* FindOwnTagged(char* const* envp, const char* name);
// True for one of the three variables above ("NAME=..."), which a child never inherits.
bool IsHandOffEntry(const char* entry);

}  // namespace spawn
