// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A temporary directory made the current one, with helpers that lay out host entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "platform/dos_find.h"
#include "tests/support/temp_dir.h"

namespace drive_tests {

namespace fs = std::filesystem;

class DriveTest : public ::testing::Test {
 protected:
  DriveTest() : cwd_(dir_.path()) {}

  fs::path Touch(const std::string& name, const std::string& bytes = "") const {
    return dir_.Write(name, bytes);
  }
  void MakeDirectory(const std::string& name) const { fs::create_directories(dir_.path() / name); }
  void SetMode(const std::string& name, fs::perms perms) const {
    fs::permissions(dir_.path() / name, perms);
  }
  // Every DOS name a search finds, in the order it gives them.
  static std::vector<std::string> FindAll(const std::string& pattern, uint8_t mask) {
    std::vector<std::string> names;
    dos::SearchRec rec;
    for (dos::FindFirst(ToText(pattern), mask, rec); dos::DosError() == 0; dos::FindNext(rec))
      names.push_back(ToString(rec.name));
    return names;
  }

  testing_support::TempDir dir_;
  testing_support::ScopedCurrentDirectory cwd_;
};

// Puts a mode back before the directory is removed.
class ModeRestorer {
 public:
  ModeRestorer(fs::path path, fs::perms perms) : path_(std::move(path)) {
    fs::permissions(path_, perms);
  }
  ~ModeRestorer() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, ignored);
  }

 private:
  fs::path path_;
};

}  // namespace drive_tests
