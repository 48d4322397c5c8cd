/*
 * Looks up variables in an envp array and handles the entries our programs address to one process
 * by its pid. A lookup takes the first entry whose whole name matches; the tagged form then also
 * demands the pid and gives only the data behind it.
 */
#include "platform/process/environment.h"

#include "platform/process/chars.h"

namespace spawn {
namespace {

const char* ValueOf(const char* entry, const char* name) {
  // The `=` must follow at once, or a longer name with the same beginning would match.
  const char* rest = chars::AfterPrefix(entry, name);
  return rest != nullptr && *rest == '=' ? rest + 1 : nullptr;
}

}  // namespace

void StartTaggedEntry(chars::Builder& entry, const char* name, long pid) {
  entry.Add(name).Add('=').AddDecimal(static_cast<unsigned long>(pid)).Add(':');
}

const char* FindEnv(char* const* envp, const char* name) {
  for (; envp != nullptr && *envp != nullptr; ++envp)
    if (const char* value = ValueOf(*envp, name)) return value;
  return nullptr;
}

const char* FindTagged(char* const* envp, const char* name, long pid) {
  const char* value = FindEnv(envp, name);
  if (value == nullptr || pid <= 0) return nullptr;
  char tag[24];  // "<pid>:", written from its end
  tag[22] = ':';
  tag[23] = '\0';
  // The colon is part of the comparison: for pid 81 the tag "81:" does not match a value starting
  // "812:".
  return chars::AfterPrefix(value, chars::DecimalBefore(tag + 22, static_cast<unsigned long>(pid)));
}

// The tag is not looked at, so an entry meant for another process counts too.
bool IsHandOffEntry(const char* entry) {
  return ValueOf(entry, kTailVariable) != nullptr || ValueOf(entry, kChannelVariable) != nullptr ||
         ValueOf(entry, kTypedVariable) != nullptr;
}

}  // namespace spawn
