// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A temporary current directory for the interpreter, the bin directory on PATH, and the
// interpreter's own output captured.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/text_string.h"
#include "platform/shell/interpreter.h"
#include "tests/support/temp_dir.h"

namespace shell_tests {

namespace fs = std::filesystem;

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() : cwd_(dir_.path()) {
    if (const char* path = std::getenv("PATH")) oldPath_ = path;
    setenv("PATH", (std::string(VANTOR_BIN_DIR) + ":" + oldPath_).c_str(), 1);
    setenv("RECORD_FILE", (dir_.path() / "record.txt").c_str(), 1);
  }
  ~ShellTest() override {
    setenv("PATH", oldPath_.c_str(), 1);
    unsetenv("RECORD_FILE");
  }

  // Runs a line and gives what the interpreter printed.
  std::string Run(const std::string& line) {
    testing::internal::CaptureStdout();
    platform::shell::RunLine(ToText(line));
    return testing::internal::GetCapturedStdout();
  }
  std::string Recorded() const { return dir_.Read("record.txt"); }
  void Executable(const std::string& name) const {
    dir_.Write(name, "");
    fs::permissions(dir_.path() / name, fs::perms::owner_all);
  }

  testing_support::TempDir dir_;
  testing_support::ScopedCurrentDirectory cwd_;
  std::string oldPath_;
};

}  // namespace shell_tests
