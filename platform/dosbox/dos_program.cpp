// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dosbox/dos_program.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/base/dos_error.h"
#include "platform/dosbox/dos_command.h"
#include "platform/dosbox/program_kind.h"
#include "platform/dosbox/report.h"
#include "platform/dosbox/run_directory.h"
#include "platform/drive/host_errors.h"
#include "platform/drive/host_path.h"
#include "platform/exec/game_display.h"
#include "platform/exec/host_program.h"
#include "platform/host/executable_file.h"
#include "platform/machine/device.h"
#include "platform/spawn/hosted/bound_child.h"

extern char** environ;

namespace platform::dosbox {
namespace {

using dos::kAccessDenied;
using dos::kBadEnvironment;
using dos::kBadFormat;
using dos::kFileNotFound;

std::vector<std::string> DosBoxSearchDirs() {
  std::vector<std::string> dirs = host::HostPathDirectories();
  dirs.emplace_back("/usr/bin");
  return dirs;
}

// DOSBox 0.74-3 reads ~/.dosbox/dosbox-0.74-3.conf for -userconf, and writes a default one there
// when it is missing: that would be writing into the user's, so it is named only when it exists.
bool HasUserConfig() {
  const char* home = getenv("HOME");
  if (home == nullptr || *home == '\0') return false;
  struct stat st;
  std::string path = std::string(home) + "/.dosbox/dosbox-0.74-3.conf";
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The line goes out while the display has handed the terminal back, as a program's own
// failure to start does, so it never lands in the middle of a drawn screen.
void Tell(const std::string& line) {
  CurrentDevice().Suspend();
  Report(line);
  CurrentDevice().Resume();
}

spawn::RunResult Refuse(const std::string& line, uint16_t dosError) {
  Tell(line);
  spawn::RunResult result;
  result.dosError = dosError;
  return result;
}

spawn::RunResult RunCommand(const std::string& dosbox, const DosCommand& command,
                            const std::string& currentDir, const Text& tail) {
  spawn::BoundChild bound;  // ends this process, when a signal asks it to, after run is removed
  RunDirectory run;
  std::string failure;
  if (!run.Make(command, currentDir, failure)) return Refuse(failure, kAccessDenied);
  std::vector<std::string> arguments = {dosbox};
  if (HasUserConfig()) arguments.push_back("-userconf");
  arguments.insert(arguments.end(), {"-conf", run.ConfigPath()});
  std::vector<char*> argv = Pointers(arguments);
  if (command.droppedWords > 0)
    Tell("A DOS command tail holds 126 characters: " + std::to_string(command.droppedWords) +
         (command.droppedWords == 1 ? " word was" : " words were") + " left out.");
  spawn::RunResult result = exec::RunHostProgram(dosbox, argv.data(), environ, tail);
  bound.ChildEnded();
  return result;
}

}  // namespace

std::string FindExecutable(std::string_view name, const std::vector<std::string>& dirs) {
  for (const std::string& dir : dirs)
    if (std::string path = dir + "/" + std::string(name); host::IsExecutableFile(path)) return path;
  return "";
}

std::optional<spawn::RunResult> RunIfDosProgram(const std::string& hostPath, const Text& tail) {
  ProgramKind kind = ClassifyProgram(hostPath);
  if (kind == ProgramKind::kHost) return {};
  std::string name = Quoted(hostPath.substr(hostPath.rfind('/') + 1));
  if (kind == ProgramKind::kWindows)
    return Refuse(name + " is a Windows program; only DOS programs can be run.", kBadFormat);
  std::string dosbox = FindExecutable("dosbox", DosBoxSearchDirs());
  if (dosbox.empty())
    return Refuse("The DOS program " + name + " needs DOSBox; install the dosbox package.",
                  kFileNotFound);
  std::string currentDir = drive::HostWorkingDirectory();
  DosCommand command = MakeDosCommand(hostPath, tail, currentDir);
  if (!command.refusal.empty()) return Refuse(command.refusal, kBadEnvironment);
  if (!HasGameDisplay()) return Refuse(std::string(kNoDisplayLine), kAccessDenied);
  return RunCommand(dosbox, command, currentDir, tail);
}

}  // namespace platform::dosbox
