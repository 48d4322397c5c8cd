// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shell/session.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/base/version.h"
#include "platform/machine/machine_state.h"
#include "platform/output/standard_output.h"
#include "platform/shell/interpreter.h"
#include "platform/shell/line_reader.h"
#include "platform/shell/line_words.h"
#include "platform/shell/prompt.h"
#include "platform/spawn/command_tail.h"
#include "platform/spawn/end_of_program.h"

extern char** environ;

namespace platform::shell {
namespace {

KeyboardBuffer& Keys() {
  return detail::Machine().keys;
}

void ShowPromptIfEchoing() {
  if (PromptEchoes()) ShowPrompt();
}

// A line a child left, as if typed: with ECHO OFF its characters still show as typed.
void ShowTypedLine(const Text& line) {
  ShowPromptIfEchoing();
  output::SayShown(line);
  output::Say("\n");
}

// The next complete line a child left that has something to run. The Enter that the stub leaves
// after the game is for a fresh prompt, which comes anyway: shown, it would add an empty prompt,
// left dangling above the user's own shell when the game was started from there.
bool TakeTypedCommand(Text& line) {
  while (spawn::TakeTypedLine(Keys(), line))
    if (!IsBlank(line)) return true;
  return false;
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
  if (TakeTypedCommand(line)) return ShowTypedLine(line), true;
  ShowPromptIfEchoing();
  Text typed = UnfinishedLine();
  output::SayShown(typed);
  Text rest;
  if (!input.ReadLine(rest)) return output::Say("\n"), false;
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
  while (TakeTypedCommand(line)) {
    ShowTypedLine(line);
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

bool AsksForUsage(const Text& tail) {
  return spawn::Word(tail, 1) == Text("/?");
}

void ShowUsage() {
  output::Say(
      std::string(kVersion) +
      " command interpreter\n"
      "\n"
      "COMMAND.COM [/C line]\n"
      "\n"
      "  /C line  runs the command line and ends.\n"
      "Without /C it shows the prompt and reads command lines until EXIT or the end of its\n"
      "input. It knows CD (CHDIR), ECHO, REM and EXIT, runs .COM, .EXE and .BAT files found in\n"
      "the current directory or along PATH, and host programs by their names.\n");
}

}  // namespace

int RunCommandInterpreter(const Text& tail) {
  Text line;
  if (AsksForUsage(tail))
    ShowUsage();
  else if (SlashCLine(tail, line))
    return RunLine(line), LastStatus();
  else if (spawn::TakeTypedInput(environ, Keys()))
    RunTypedInput();
  else
    RunInteractive();
  return 0;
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
