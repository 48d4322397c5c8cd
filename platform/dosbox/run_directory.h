// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The per-run directory of one DOS program in DOSBox: our configuration, C (a link to the current
// directory, so that no host name ever stands in a DOSBox command) and D (the links under our
// DOS names). Removed with all it holds when the run ends, never following a link; named with
// its starter's pid, so that the next start removes it when its starter was killed.
#include <string>

#include "platform/dosbox/dos_command.h"

namespace platform::dosbox {

// Removes the run directories of this user whose starter no longer runs.
void RemoveStaleRunDirectories();

class RunDirectory {
 public:
  RunDirectory() = default;
  ~RunDirectory();
  RunDirectory(const RunDirectory&) = delete;
  RunDirectory& operator=(const RunDirectory&) = delete;

  // Makes the directory for the command; false, and the line that says why, when it cannot.
  bool Make(const DosCommand& command, const std::string& currentDir, std::string& failure);
  const std::string& path() const { return path_; }
  std::string ConfigPath() const { return path_ + "/dosbox.conf"; }

 private:
  std::string path_;
};

}  // namespace platform::dosbox
