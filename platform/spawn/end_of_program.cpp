// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/spawn/end_of_program.h"

#include "platform/spawn/channel.h"
#include "platform/spawn/chars.h"
#include "platform/spawn/child_environment.h"
#include "platform/spawn/environment.h"
#include "platform/spawn/interpreter_search.h"
#include "platform/spawn/messages.h"
#include "platform/spawn/syscalls.h"

namespace spawn {
namespace {

constexpr uint8_t kCarriageReturn = 13;
constexpr unsigned kTypedEntryCapacity = 64 + 4 * KeyboardBuffer::kCapacity;

bool IsEnter(uint16_t key) {
  return (key & 0xFF) == kCarriageReturn;
}

// The keystrokes in order, out of the ring buffer, already as the channel holds them: character
// code, then scan code.
struct KeyList {
  uint8_t bytes[2 * KeyboardBuffer::kCapacity];
  unsigned count = 0;

  uint8_t Character(unsigned i) const { return bytes[2 * i]; }
  uint8_t Scan(unsigned i) const { return bytes[2 * i + 1]; }
  bool IsEnter(unsigned i) const { return Character(i) == kCarriageReturn; }
};

KeyList TakeAll(KeyboardBuffer& keys) {
  KeyList list;
  list.count = keys.Count();
  for (unsigned i = 0; i < list.count; ++i) {
    uint16_t key = keys.At(i);
    list.bytes[2 * i] = static_cast<uint8_t>(key & 0xFF);
    list.bytes[2 * i + 1] = static_cast<uint8_t>(key >> 8);
  }
  keys.Clear();
  return list;
}

// The number of keystrokes up to and including the last carriage return.
unsigned CompleteLength(const KeyList& list) {
  unsigned complete = list.count;
  while (complete > 0 && !list.IsEnter(complete - 1)) --complete;
  return complete;
}

// Only lines that are more than a carriage return are commands.
bool HasCommand(const KeyList& lines) {
  for (unsigned i = 0; i < lines.count; ++i)
    if (!lines.IsEnter(i)) return true;
  return false;
}

void ReportEveryLine(const KeyList& lines, const char* notice) {
  for (unsigned start = 0, i = 0; i < lines.count; ++i) {
    if (!lines.IsEnter(i)) continue;
    if (i > start) ReportKeys(notice, lines.bytes + 2 * start, i - start);
    start = i + 1;
  }
}

// Becomes the interpreter with the lines as its typed input; returns only when that fails.
void ExecInterpreter(const char* comspec, char* const* envp, const KeyList& lines) {
  char typedEntry[kTypedEntryCapacity];
  chars::Builder entry(typedEntry, sizeof typedEntry);
  // No image: the lines are for whatever interpreter COMSPEC turns out to be, also one that a
  // wrapper script execs.
  StartTaggedEntry(entry, kTypedVariable, sys::GetPid(), "");
  for (unsigned i = 0; i < lines.count; ++i)
    entry.AddHexByte(lines.Scan(i)).AddHexByte(lines.Character(i));
  const char* extra[] = {typedEntry, nullptr};
  char* argv[] = {const_cast<char*>(comspec), nullptr};
  ReportCannotStart(comspec, ExecWithEnvironment(comspec, argv, envp, extra));
  ReportEveryLine(lines, "Not run: ");
}

}  // namespace

void HandOffAtEnd(char* const* envp, KeyboardBuffer& keys) {
  if (keys.Empty()) return;
  KeyList lines = TakeAll(keys);
  if (WriteToOwnChannel(envp, lines.bytes, 2 * lines.count)) return;
  unsigned complete = CompleteLength(lines);
  if (complete < lines.count)
    ReportKeys("Typed but never entered, so not run: ", lines.bytes + 2 * complete,
               lines.count - complete);
  lines.count = complete;
  if (!HasCommand(lines)) return;
  char comspec[kPathCapacity];
  if (FindComspec(envp, comspec) == 0) return ReportEveryLine(lines, "No command.com to run: ");
  ExecInterpreter(comspec, envp, lines);
}

bool TakeTypedInput(char* const* envp, KeyboardBuffer& keys) {
  const char* hex = FindTagged(envp, kTypedVariable, sys::GetPid(), nullptr);
  if (hex == nullptr) return false;
  for (;; hex += 4) {
    unsigned key = 0;
    for (int i = 0; i < 4; ++i) {
      int digit = chars::HexValue(hex[i]);
      if (digit < 0) return true;
      key = key << 4 | static_cast<unsigned>(digit);
    }
    keys.Store(static_cast<uint16_t>(key));
  }
}

bool TakeTypedLine(KeyboardBuffer& keys, Text& line) {
  KeyboardBuffer copy = keys;
  while (!copy.Empty() && !IsEnter(copy.Peek())) copy.Take();
  if (copy.Empty()) return false;
  line = Text();
  for (uint16_t key = keys.Take(); !IsEnter(key); key = keys.Take())
    line.Append(static_cast<uint8_t>(key & 0xFF));
  return true;
}

}  // namespace spawn
