// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/spawn/environment.h"

#include "platform/spawn/chars.h"

namespace spawn {

// Looks up variables in an environment block, and builds and checks the tagged ones that are meant
// for one process. A tagged value reads pid, image, data with a colon after each of the first two;
// StartTaggedEntry writes that head and FindTagged matches it before it gives out the data.
const char* EntryValue(const char* entry, const char* name) {
  const char* rest = chars::AfterPrefix(entry, name);
  // The '=' must follow at once, or looking for PATH would also match PATHEXT=.
  return rest != nullptr && *rest == '=' ? rest + 1 : nullptr;
}

void MakeImageTag(const char* path, ImageTag& image) {
  chars::Builder hex(image.hex, sizeof image.hex);
  uint8_t identity[sys::kFileIdentitySize];
  // On failure hex stays the empty string the builder made, which FindOwnTagged tests for.
  if (sys::FileIdentity(path, identity) != 0) return;
  for (uint8_t byte : identity) hex.AddHexByte(byte);
}

void StartTaggedEntry(chars::Builder& entry, const char* name, long pid, const char* image) {
  entry.Add(name).Add('=').AddDecimal(static_cast<unsigned long>(pid)).Add(':');
  entry.Add(image).Add(':');
}

const char* FindEnv(char* const* envp, const char* name) {
  for (; envp != nullptr && *envp != nullptr; ++envp)
    if (const char* value = EntryValue(*envp, name)) return value;
  return nullptr;
}

const char* FindTagged(char* const* envp, const char* name, long pid, const char* image) {
  const char* value = FindEnv(envp, name);
  if (value == nullptr || pid <= 0) return nullptr;
  char tag[24];  // "<pid>:", written from its end
  tag[22] = ':';
  tag[23] = '\0';
  // The digits go in backwards from the colon, so pid 1234 fills tag[18] to tag[21] and the prefix
  // compared is "1234:"; the colon keeps pid 123 from matching.
  const char* field =
      chars::AfterPrefix(value, chars::DecimalBefore(tag + 22, static_cast<unsigned long>(pid)));
  if (field == nullptr) return nullptr;
  const char* end = field;
  while (*end != ':')
    if (*end++ == '\0') return nullptr;
  // The image field must be exactly ours: starting with it is not enough.
  if (image != nullptr && chars::AfterPrefix(field, image) != end) return nullptr;
  return end + 1;
}

const char* FindOwnTagged(char* const* envp, const char* name) {
  ImageTag own;
  MakeImageTag("/proc/self/exe", own);
  return FindTagged(envp, name, sys::GetPid(), own.hex[0] != '\0' ? own.hex : nullptr);
}

bool IsHandOffEntry(const char* entry) {
  return EntryValue(entry, kTailVariable) != nullptr ||
         EntryValue(entry, kChannelVariable) != nullptr ||
         EntryValue(entry, kTypedVariable) != nullptr;
}

}  // namespace spawn
