/*
 * Passes on the keystrokes a program leaves unread when it ends, and reads them back in the
 * interpreter that receives them. They go to the program's own channel if there is one. Otherwise
 * the complete lines are packed as hex into an environment entry and the process becomes the
 * command interpreter. An exec keeps the process id, so the entry is tagged with our own pid and
 * TakeTypedInput finds it under the same pid afterwards. Keystrokes that cannot be passed on are
 * reported to the user.
 */
#include "platform/process/end_of_program.h"

#include "platform/process/channel.h"
#include "platform/process/chars.h"
#include "platform/process/child_environment.h"
#include "platform/process/comspec.h"
#include "platform/process/environment.h"
#include "platform/process/messages.h"
#include "platform/process/syscalls.h"

namespace spawn {
namespace {

constexpr uint8_t kCarriageReturn = 13;
// Four hex digits for each keystroke the buffer can hold; the 64 covers the variable's name, the
// pid, the punctuation and the closing NUL.
constexpr unsigned kTypedEntryCapacity = 64 + 4 * KeyboardBuffer::kCapacity;

// Takes the buffer by value, so searching it uses up only the copy.
bool HasCarriageReturn(KeyboardBuffer keys) {
  while (!keys.Empty())
    if ((keys.Take() & 0xFF) == kCarriageReturn) return true;
  return false;
}

Text CharactersOf(KeyboardBuffer keys) {
  Text text;
  while (!keys.Empty()) text.Append(static_cast<uint8_t>(keys.Take() & 0xFF));
  return text;
}

// Moves the keystrokes up to and including the last carriage return out of keys.
KeyboardBuffer TakeCompleteLines(KeyboardBuffer& keys) {
  // `complete` ends as the count up to the last carriage return: for d, i, r, CR, a, b it is 4,
  // and a and b stay in keys.
  unsigned complete = 0, index = 0;
  for (KeyboardBuffer copy = keys; !copy.Empty();)
    if ((copy.Take() & 0xFF) == kCarriageReturn)
      complete = index + 1, ++index;
    else
      ++index;
  KeyboardBuffer lines;
  while (complete-- > 0) lines.Store(keys.Take());
  return lines;
}

// Lines with nothing before the carriage return do not count, so stray Enter keys start no
// interpreter.
bool HasCommand(KeyboardBuffer keys) {
  Text line;
  while (TakeTypedLine(keys, line))
    if (!line.empty()) return true;
  return false;
}

void ReportEveryLine(KeyboardBuffer keys, const char* notice) {
  Text line;
  while (TakeTypedLine(keys, line))
    if (!line.empty()) ReportLine(notice, line);
}

// Becomes the interpreter with the lines as its typed input; returns only when that fails.
void ExecInterpreter(const char* comspec, char* const* envp, const KeyboardBuffer& lines) {
  char typedEntry[kTypedEntryCapacity];
  chars::Builder entry(typedEntry, sizeof typedEntry);
  entry.Add(kTypedVariable).Add('=').AddDecimal(static_cast<unsigned long>(sys::GetPid())).Add(':');
  for (KeyboardBuffer copy = lines; !copy.Empty();) {
    uint16_t key = copy.Take();
    // High byte first, the order in which TakeTypedInput puts the digits together again.
    entry.AddHexByte(key >> 8).AddHexByte(key & 0xFF);
  }
  const char* extra[] = {typedEntry, nullptr};
  char* argv[] = {const_cast<char*>(comspec), nullptr};
  char** childEnvp = BuildChildEnvironment(envp, extra);
  long error = childEnvp == nullptr ? -12 : sys::Execve(comspec, argv, childEnvp);
  ReportCannotStart(comspec, error);
  ReportEveryLine(lines, "Not run");
}

}  // namespace

void HandOffAtEnd(char* const* envp, KeyboardBuffer& keys) {
  // Once the channel has taken the keystrokes, nothing is left to do here.
  if (keys.Empty() || AppendToOwnChannel(envp, keys)) return;
  KeyboardBuffer lines = TakeCompleteLines(keys);
  // TakeCompleteLines has left only the unfinished line in keys, so it must run before this
  // report.
  if (!keys.Empty()) ReportLine("Typed but never entered, so not run", CharactersOf(keys));
  keys.Clear();
  if (!HasCommand(lines)) return;
  char comspec[kPathCapacity];
  if (FindComspec(envp, comspec) == 0) return ReportEveryLine(lines, "No command.com to run");
  ExecInterpreter(comspec, envp, lines);
}

bool TakeTypedInput(char* const* envp, KeyboardBuffer& keys) {
  const char* hex = FindTagged(envp, kTypedVariable, sys::GetPid());
  if (hex == nullptr) return false;
  // Reads four digits a keystroke: 1, C, 0, D gives 0x1C0D. An incomplete last group is ignored,
  // and a bad digit ends the reading but keeps the keystrokes before it.
  for (; hex[0] != '\0' && hex[1] != '\0' && hex[2] != '\0' && hex[3] != '\0'; hex += 4) {
    int digits[4] = {};
    for (int i = 0; i < 4; ++i) digits[i] = chars::HexValue(hex[i]);
    if (digits[0] < 0 || digits[1] < 0 || digits[2] < 0 || digits[3] < 0) break;
    keys.Store(
        static_cast<uint16_t>(digits[0] << 12 | digits[1] << 8 | digits[2] << 4 | digits[3]));
  }
  return true;
}

bool TakeTypedLine(KeyboardBuffer& keys, Text& line) {
  // Without this test the loop below would go on taking from an empty buffer; an unfinished line
  // stays in keys.
  if (!HasCarriageReturn(keys)) return false;
  line = Text();
  for (uint16_t key = keys.Take(); (key & 0xFF) != kCarriageReturn; key = keys.Take())
    line.Append(static_cast<uint8_t>(key & 0xFF));
  return true;
}

}  // namespace spawn
