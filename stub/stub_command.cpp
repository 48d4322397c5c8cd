// SPDX-License-Identifier: GPL-2.0-or-later
#include "stub/stub_command.h"

#include "platform/spawn/command_tail.h"
#include "stub/stored_field.h"

namespace {

// Every text is built in place: each temporary Text costs the stub's small file a copy loop.
void AppendTrimmed(Text& to, const uint8_t* bytes, unsigned count) {
  unsigned start = 0;
  while (start < count && bytes[start] == ' ') ++start;
  while (count > start && bytes[count - 1] == ' ') --count;
  for (unsigned i = start; i < count; ++i) to.Append(bytes[i]);
}

// The words one space apart: every run of separators between two words becomes one space.
void AppendWords(Text& to, const Text& programTail) {
  bool first = true;
  for (unsigned i = 0; i < programTail.size(); ++i) {
    if (spawn::IsWordSeparator(programTail[i])) continue;
    bool starts = i == 0 || spawn::IsWordSeparator(programTail[i - 1]);
    if (starts && !first) to.Append(' ');
    first = false;
    to.Append(programTail[i]);
  }
}

void AppendStubList(Text& to, const uint8_t* storedField) {
  // A length byte edited past the field must not pull the stub's code into the command.
  uint8_t length = storedField[0] < kStoredFieldLength ? storedField[0] : kStoredFieldLength;
  AppendTrimmed(to, storedField + 1, length);
}

void AppendLiteral(Text& to, const char* text) {
  for (; *text != '\0'; ++text) to.Append(static_cast<uint8_t>(*text));
}

}  // namespace

Text StubListOf(const uint8_t* storedField) {
  Text list;
  AppendStubList(list, storedField);
  return list;
}

Text StubArgsOf(const Text& programTail) {
  Text args;
  AppendWords(args, programTail);
  return args;
}

// Built straight into the one text: the list and the arguments together are at most 118 + 255
// characters, so cutting the list at 255 before the prefix goes in front would change nothing.
// With every cell blank no "-file" goes out: an engine takes a bare one as an error and ends.
Text StubCommandTail(const uint8_t* storedField, const Text& programTail) {
  Text tail;
  AppendLiteral(tail, "/C Doom_O ");
  unsigned withoutList = tail.size();
  AppendLiteral(tail, "-file ");
  unsigned listStart = tail.size();
  AppendStubList(tail, storedField);
  if (tail.size() == listStart)
    tail.SetLength(withoutList);
  else
    tail.Append(' ');
  AppendWords(tail, programTail);
  return tail;
}
