#pragma once
// The host environment as an envp array, and the variables our programs pass each other.
#include "platform/process/chars.h"
#include "platform/text.h"

namespace spawn {

// Each value is "<pid>:<data>": it is meant for the process with that id only, so a grandchild
// that inherits it never mistakes it for its own.
// The raw command tail, two hex digits a byte (a tail may hold any byte, NUL included).
constexpr char kTailVariable[] = "VANTOR_TAIL";
// The host path of the hand-off channel file.
constexpr char kChannelVariable[] = "VANTOR_HANDOFF";
// Keystrokes for a command.com that a program of ours ended in, four hex digits each.
constexpr char kTypedVariable[] = "VANTOR_TYPED";

// Writes "NAME=<pid>:", the start of a variable meant for the process pid.
void StartTaggedEntry(chars::Builder& entry, const char* name, long pid);
// The value of name, or nullptr when it is unset.
const char* FindEnv(char* const* envp, const char* name);
// The data of name when its tag is pid, else nullptr.
const char* FindTagged(char* const* envp, const char* name, long pid);
// True for one of the three variables above ("NAME=..."), which a child never inherits.
bool IsHandOffEntry(const char* entry);

}  // namespace spawn
