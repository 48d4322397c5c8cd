#include "platform/shell/interpreter.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/drive/dos_name.h"
#include "platform/exec/run_program.h"
#include "platform/process/command_tail.h"
#include "platform/shell/change_directory.h"
#include "platform/shell/command_search.h"
#include "platform/shell/line_reader.h"
#include "platform/shell/output.h"
#include "platform/text_string.h"

namespace platform::shell {
namespace {

// What a line leaves to do: end the interpreter, or go on in another batch file. A batch file
// started from a batch file takes over from it, as on DOS, so batch files never nest.
struct Step {
  bool exit = false;
  std::string batch;
};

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

Step Dispatch(const Text& line) {
  Command command = SplitCommand(line);
  std::string upper = drive::UpperAscii(ToString(command.name));
  if (upper.empty() || upper == "REM" || upper == "C:") return {};
  if (upper == "EXIT") return {true, {}};
  if (upper == "CD" || upper == "CHDIR") return ChangeDirectory(command.tail), Step{};
  if (IsGluedChangeDirectory(upper))
    return ChangeDirectory(command.name.Copy(2, Text::kCapacity) + command.tail), Step{};
  auto found = FindCommand(command.name);
  if (!found) return Say("Bad command or file name\n"), Step{};
  if (found->batch) return {false, found->hostPath};
  exec::RunProgram(found->hostPath, command.tail);
  return {};
}

Step RunBatchFile(const std::string& hostPath) {
  int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Say("Batch file missing\n"), Step{};
  LineReader reader(fd, 4096);
  Text line;
  Step step;
  while (step.batch.empty() && !step.exit && reader.ReadLine(line)) step = Dispatch(line);
  close(fd);
  return step;
}

}  // namespace

Outcome RunLine(const Text& line) {
  Step step = Dispatch(line);
  while (!step.exit && !step.batch.empty()) step = RunBatchFile(step.batch);
  return step.exit ? Outcome::kExit : Outcome::kContinue;
}

}  // namespace platform::shell
