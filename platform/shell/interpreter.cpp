// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shell/interpreter.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/base/text_string.h"
#include "platform/drive/dos_name.h"
#include "platform/output/standard_output.h"
#include "platform/run/run_program.h"
#include "platform/scan_codes.h"
#include "platform/shell/change_directory.h"
#include "platform/shell/command_search.h"
#include "platform/shell/line_reader.h"
#include "platform/shell/line_words.h"
#include "platform/shell/prompt.h"
#include "platform/shell/shell_state.h"
#include "platform/shell/terminal_input.h"
#include "platform/spawn/command_tail.h"

namespace platform::shell {
namespace {

// What a line leaves to do: end the interpreter, or go on in another batch file. A batch file
// started from a batch file takes over from it, as on DOS, so batch files never nest.
struct Step {
  bool exit = false;
  std::string batch;
};

void RunFound(const FoundCommand& found, const Text& tail) {
  spawn::RunResult result = run::RunProgram(found.hostPath, tail);
  Shell().lastStatus = result.dosError != 0 ? spawn::kCannotStartStatus : result.exitCode & 0xFF;
}

struct Command {
  Text name;
  Text tail;  // from the separator after the name on, as DOS hands a tail over
};

Command SplitCommand(const Text& line) {
  unsigned start = 0;
  while (start < line.size() && (spawn::IsWordSeparator(line[start]) || line[start] == '@'))
    ++start;
  unsigned end = start;
  while (end < line.size() && !spawn::IsWordSeparator(line[end])) ++end;
  return {line.Copy(start, end - start), line.Copy(end, Text::kCapacity)};
}

// "CD.." and "CD\GAMES" need no space after the command, as on DOS.
bool IsGluedChangeDirectory(const std::string& upper) {
  return upper.size() > 2 && upper.compare(0, 2, "CD") == 0 &&
         (upper[2] == '.' || upper[2] == '\\');
}

// The one separator after ECHO is not part of the text it shows.
void Echo(const Text& tail, bool& echo) {
  std::string word = UpperAscii(ToString(Trimmed(tail)));
  if (word.empty()) return output::Say(echo ? "ECHO is on\n" : "ECHO is off\n");
  if (word == "ON" || word == "OFF") {
    echo = word == "ON";
    return;
  }
  output::SayShown(tail.Copy(1, Text::kCapacity));
  output::Say("\n");
}

// "ECHO." shows what follows the dot as it stands, an empty line when nothing does.
bool IsEchoDot(const std::string& upper) {
  return upper.compare(0, 5, "ECHO.") == 0;
}

Step Dispatch(const Text& line, bool& echo) {
  Shell().lastStatus = 0;
  Command command = SplitCommand(line);
  std::string upper = UpperAscii(ToString(command.name));
  if (upper.empty() || upper == "REM" || upper == "C:") return {};
  if (upper == "EXIT") return {true, {}};
  if (upper == "ECHO") return Echo(command.tail, echo), Step{};
  if (IsEchoDot(upper))
    return output::SayShown(command.name.Copy(5, Text::kCapacity) + command.tail),
           output::Say("\n"), Step{};
  if (upper == "CD" || upper == "CHDIR") return ChangeDirectory(command.tail), Step{};
  if (IsGluedChangeDirectory(upper))
    return ChangeDirectory(command.name.Copy(2, Text::kCapacity) + command.tail), Step{};
  auto found = FindCommand(command.name);
  if (!found)
    return Shell().lastStatus = spawn::kCannotStartStatus,
           output::Say("Bad command or file name\n"), Step{};
  if (found->batch) return {false, found->hostPath};
  RunFound(*found, command.tail);
  DiscardTerminalInput();
  return {};
}

bool StartsWithAt(const Text& line) {
  unsigned i = 0;
  while (i < line.size() && spawn::IsWordSeparator(line[i])) ++i;
  return i < line.size() && line[i] == '@';
}

// DOSBox's shell reads a batch line without its control codes but tab, backspace and escape, so
// that a Ctrl-Z inside a line ends neither the line nor the file.
Text WithoutDroppedControls(const Text& line) {
  Text kept;
  for (unsigned i = 0; i < line.size(); ++i) {
    uint8_t byte = line[i];
    if (byte >= 32 || byte == '\t' || byte == '\b' || byte == bios::kEsc) kept.Append(byte);
  }
  return kept;
}

// Each line is shown before it runs, unless ECHO is off or the line starts with "@"; a line of
// blanks shows too, as DOSBox shows it, only an empty one shows nothing.
Step RunBatchLine(const Text& line, bool& echo) {
  if (echo && !line.empty() && !StartsWithAt(line)) ShowCommandLine(line);
  return Dispatch(line, echo);
}

Step RunBatchFile(const std::string& hostPath, bool& echo) {
  int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0)
    return Shell().lastStatus = spawn::kCannotStartStatus, output::Say("Batch file missing\n"),
           Step{};
  LineReader reader(fd, 4096);
  Text line;
  Step step;
  while (step.batch.empty() && !step.exit && reader.ReadLine(line))
    step = RunBatchLine(WithoutDroppedControls(line), echo);
  close(fd);
  return step;
}

}  // namespace

Outcome RunLine(const Text& line) {
  Step step = Dispatch(line, Shell().promptEcho);
  bool batchEcho = true;
  while (!step.exit && !step.batch.empty()) step = RunBatchFile(step.batch, batchEcho);
  return step.exit ? Outcome::kExit : Outcome::kContinue;
}

int LastStatus() {
  return Shell().lastStatus;
}

bool PromptEchoes() {
  return Shell().promptEcho;
}

}  // namespace platform::shell
