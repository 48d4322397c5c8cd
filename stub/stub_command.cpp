#include "stub/stub_command.h"

#include "platform/process/command_tail.h"
#include "stub/stored_field.h"

namespace {

// Every text is built in place: each temporary Text costs the stub's small file a copy loop.
// The spaces after the last name are appended, then dropped again by cutting the length back.
void AppendTrimmed(Text& to, const uint8_t* bytes, unsigned count) {
  unsigned start = 0;
  while (start < count && bytes[start] == ' ') ++start;
  unsigned kept = to.size();
  for (unsigned i = start; i < count; ++i) {
    to.Append(bytes[i]);
    if (bytes[i] != ' ') kept = to.size();
  }
  to.SetLength(kept);
}

// The words one space apart: every run of separators between two words becomes one space.
void AppendWords(Text& to, const Text& programTail) {
  unsigned start = to.size();
  bool separated = false;
  for (unsigned i = 0; i < programTail.size(); ++i) {
    uint8_t ch = programTail[i];
    if (spawn::IsWordSeparator(ch)) {
      separated = true;
      continue;
    }
    if (separated && to.size() != start) to.Append(' ');
    separated = false;
    to.Append(ch);
  }
}

void AppendStubList(Text& to, const uint8_t* storedField) {
  // A length byte edited past the field must not pull the stub's code into the command.
  uint8_t length = storedField[0] < kStoredFieldLength ? storedField[0] : kStoredFieldLength;
  AppendTrimmed(to, storedField + 1, length);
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
// Kept out of line: inlined into the stub's entry, its text sits deep in that large frame and
// every access takes a four-byte offset.
[[gnu::noinline]] Text StubCommandTail(const uint8_t* storedField, const Text& programTail) {
  Text tail;
  for (const char* ch = "/C Doom_O -file "; *ch != '\0'; ++ch)
    tail.Append(static_cast<uint8_t>(*ch));
  AppendStubList(tail, storedField);
  tail.Append(' ');
  AppendWords(tail, programTail);
  return tail;
}
