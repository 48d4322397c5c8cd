#include "stub/stub_command.h"

#include "platform/process/command_tail.h"
#include "stub/stored_field.h"

Text TrimSpaces(Text text) {
  while (!text.empty() && text[0] == ' ') text.Delete(0, 1);
  while (!text.empty() && text[text.size() - 1] == ' ') text.SetLength(text.size() - 1);
  return text;
}

Text StubListOf(const uint8_t* storedField) {
  // A length byte edited past the field must not pull the stub's code into the command.
  uint8_t length = storedField[0] < kStoredFieldLength ? storedField[0] : kStoredFieldLength;
  return TrimSpaces(Text(storedField + 1, length));
}

// Each word followed by one space, then trimmed: every run of separators becomes one space.
Text StubArgsOf(const Text& programTail) {
  Text args;
  for (unsigned i = 0; i < programTail.size(); ++i) {
    if (!spawn::IsWordSeparator(programTail[i])) args.Append(programTail[i]);
    else if (i + 1 < programTail.size() && !spawn::IsWordSeparator(programTail[i + 1]))
      args.Append(' ');
  }
  return TrimSpaces(args);
}

Text StubListWithArgs(const uint8_t* storedField, const Text& programTail) {
  return StubListOf(storedField) + " " + StubArgsOf(programTail);
}

Text StubCommandTail(const Text& stubList) {
  return Text("/C Doom_O -file ") + stubList;
}
