// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/game_directory_setup.h"

#include "host_setup/directory_survey.h"
#include "host_setup/host_files.h"
#include "host_setup/setup_installer.h"
#include "host_setup/shell_words.h"
#include "platform/host/directory_lock.h"

namespace host_setup {
namespace {

namespace fs = std::filesystem;

// The directory is made when missing, and then held alone: a front-end running there would save
// its slots into a launcher we had unlinked.
std::optional<Refusal> MakeAndLock(const fs::path& directory,
                                   platform::host::ExclusiveDirectoryLock& lock) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) return Refusal{"cannot make " + Shown(directory.string()) + ": " + error.message()};
  const std::string shown = Shown(fs::absolute(directory, error).string());
  switch (lock.Take(directory.string(), error)) {
    case platform::host::LockOutcome::kTaken:
      return std::nullopt;
    case platform::host::LockOutcome::kShared:
      return Refusal{"VANTOR is running in " + shown + ": end it first"};
    case platform::host::LockOutcome::kFailed:
      break;
  }
  return Refusal{"cannot lock " + shown + ": " + error.message()};
}

void SayHowToStart(const SetupRequest& request, std::ostream& out) {
  std::error_code error;
  fs::path shown = fs::absolute(request.directory, error);
  out << "Start it with: cd " << ShellQuoted(Shown(shown.string())).value_or("") << " && vantor"
      << std::endl;
}

}  // namespace

int SetUpGameDirectory(const SetupRequest& request, std::ostream& out) {
  const auto refuse = [&out](const Refusal& refusal) {
    out << "vantor-setup: " << refusal.line << std::endl;
    return 1;
  };
  Findings findings;
  if (std::optional<Refusal> refusal = Survey(request, findings)) return refuse(*refusal);
  platform::host::ExclusiveDirectoryLock lock;
  if (std::optional<Refusal> refusal = MakeAndLock(request.directory, lock))
    return refuse(*refusal);
  // What another run changed before we had the lock is what we work on.
  findings = Findings();
  if (std::optional<Refusal> refusal = Survey(request, findings)) return refuse(*refusal);
  if (!InstallFound(request, findings, out)) return 1;
  SayHowToStart(request, out);
  return 0;
}

}  // namespace host_setup
