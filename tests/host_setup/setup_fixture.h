// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A game directory to set up, beside a directory of host programs and one of IWADs that stand
// in for the host's, so that a test decides what is installed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host_setup/game_directory_setup.h"
#include "tests/support/temp_dir.h"

namespace host_setup_testing {

namespace fs = std::filesystem;

// A WAD file of empty lumps with these names.
std::string WadBytes(const std::string& magic, const std::vector<std::string>& lumps);
std::string FileBytes(const fs::path& file);
// Every entry of a directory: its name with its bytes, or "-> target" for a link.
std::map<std::string, std::string> Snapshot(const fs::path& directory);
// The built launcher as installed new: every position of its stored list blank.
std::string NewLauncher();

class SetupTest : public ::testing::Test {
 protected:
  SetupTest();
  // Installs a host program (a copy of the test recorder) among the programs searched.
  fs::path InstallProgram(const std::string& name) const;
  fs::path InstallIwad(const std::string& name, const std::vector<std::string>& lumps) const;
  // Runs the set-up with these options; keeps its output lines.
  int Run(std::vector<std::string> options = {});
  fs::path Game(const std::string& name) const { return root.path() / "game" / name; }

  testing_support::TempDir root;
  host_setup::SetupRequest request;
  std::vector<std::string> lines;
};

}  // namespace host_setup_testing
