// SPDX-License-Identifier: GPL-2.0-or-later
#include "stub/launcher_mark.h"

#include "platform/base/fnv1a.h"
#include "platform/spawn/chars.h"
#include "platform/spawn/child_environment.h"
#include "platform/spawn/environment.h"
#include "stub/stored_field.h"

// Hashes a launcher's image into a mark of hex digits and keeps a chain of such marks in one
// environment variable. HoldsMark looks for a mark in an inherited value, and MarkedEnvironment
// puts it in front of the chain for the child.
LauncherMark MarkOfImage(const uint8_t* image, unsigned size) {
  uint64_t hash = kFnv1aStart;
  for (unsigned i = 0; i < size; ++i)
    if (i < static_cast<unsigned>(kStoredFieldOffset) ||
        i >= static_cast<unsigned>(kStoredFieldEnd))
      hash = Fnv1aStep(hash, image[i]);
  LauncherMark mark;
  chars::Builder hex(mark.hex, sizeof mark.hex);
  // The highest byte goes first; eight bytes make 16 digits, which leaves one char of hex for the
  // NUL.
  for (int shift = 56; shift >= 0; shift -= 8) hex.AddHexByte(static_cast<unsigned>(hash >> shift));
  return mark;
}

bool HoldsMark(const char* value, const LauncherMark& mark) {
  while (value != nullptr) {
    const char* rest = chars::AfterPrefix(value, mark.hex);
    // A longer entry that merely begins with the mark does not count.
    if (rest != nullptr && (*rest == ':' || *rest == '\0')) return true;
    while (*value != ':' && *value != '\0') ++value;
    value = *value == ':' ? value + 1 : nullptr;
  }
  return false;
}

// The result can point at entry, so entry must live as long as the environment is used.
char* const* MarkedEnvironment(char** envp, const LauncherMark& mark, char* entry) {
  char** inherited = envp;
  while (*inherited != nullptr && spawn::EntryValue(*inherited, kLauncherVariable) == nullptr)
    ++inherited;
  chars::Builder text(entry, kMarkEntryCapacity);
  text.Add(kLauncherVariable).Add('=').Add(mark.hex);
  if (*inherited != nullptr) {
    // The old value must be copied before its slot is pointed at entry.
    text.Add(':').Add(spawn::EntryValue(*inherited, kLauncherVariable));
    // Cut back to the last whole mark that fitted; the ':' behind our own always did.
    if (text.Overflowed()) {
      unsigned end = text.size();
      while (entry[end] != ':') --end;
      entry[end] = '\0';
    }
    *inherited = entry;
    return envp;
  }
  const char* extra[] = {entry, nullptr};
  spawn::ChildEnvironment added = spawn::BuildChildEnvironment(envp, extra);
  return added.entries != nullptr ? added.entries : envp;
}
