#include "platform/shell/session.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/dos_files.h"
#include "platform/machine_state.h"
#include "platform/process/command_tail.h"
#include "platform/process/end_of_program.h"
#include "platform/shell/interpreter.h"
#include "platform/shell/line_reader.h"
#include "platform/shell/output.h"

extern char** environ;

namespace platform::shell {
namespace {

KeyboardBuffer& Keys() {
  return detail::Machine().keys;
}

void ShowPrompt() {
  SayShown(dos::CurrentDirectory() + ">");
}

// The characters of keystrokes left without a carriage return: they begin the next line, as if
// typed before the user's own typing. They stay in the buffer until that line is complete, so
// that an input ending first hands them on instead of losing them.
Text UnfinishedLine() {
  Text line;
  for (KeyboardBuffer keys = Keys(); !keys.Empty();) {
    uint8_t ch = static_cast<uint8_t>(keys.Take() & 0xFF);
    if (ch != 0) line.Append(ch);
  }
  return line;
}

// A line to run: a complete line a child left first, else what the user types.
bool NextLine(LineReader& input, Text& line) {
  ShowPrompt();
  if (spawn::TakeTypedLine(Keys(), line)) {
    SayShown(line);
    Say("\n");
    return true;
  }
  Text typed = UnfinishedLine();
  SayShown(typed);
  Text rest;
  if (!input.ReadLine(rest)) return Say("\n"), false;
  Keys().Clear();
  line = typed + rest;
  return true;
}

void RunInteractive() {
  LineReader input(STDIN_FILENO, 1);
  Text line;
  while (NextLine(input, line))
    if (RunLine(line) == Outcome::kExit) return;
}

void RunTypedInput() {
  Text line;
  while (spawn::TakeTypedLine(Keys(), line)) {
    ShowPrompt();
    SayShown(line);
    Say("\n");
    if (RunLine(line) == Outcome::kExit) return;
  }
}

// The line after a leading "/C" (any letter case), when the tail starts with one.
bool SlashCLine(const Text& tail, Text& line) {
  unsigned i = 0;
  while (i < tail.size() && spawn::IsWordSeparator(tail[i])) ++i;
  if (i + 1 >= tail.size() || tail[i] != '/' || (tail[i + 1] != 'C' && tail[i + 1] != 'c'))
    return false;
  line = tail.Copy(i + 2, Text::kCapacity);
  return true;
}

}  // namespace

void RunCommandInterpreter(const Text& tail) {
  Text line;
  if (SlashCLine(tail, line))
    RunLine(line);
  else if (spawn::TakeTypedInput(environ, Keys()))
    RunTypedInput();
  else
    RunInteractive();
}

void AdoptComspec() {
  const char* comspec = getenv("COMSPEC");
  if (comspec != nullptr && *comspec != '\0') return;
  std::string self(4096, '\0');
  ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (n <= 0) return;
  self.resize(static_cast<size_t>(n));
  setenv("COMSPEC", self.c_str(), 1);
}

}  // namespace platform::shell
