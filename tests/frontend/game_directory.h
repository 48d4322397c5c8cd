// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A game directory of a test's own, made current for the test, with the stub installed as
// DOOM.EXE, and the front-end started in it on a headless machine.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/headless_machine.h"
#include "tests/support/screen_rows.h"
#include "tests/support/temp_dir.h"

namespace frontend_testing {

// A stub file of the given size whose nine cells hold the names (cut to 12, padded with spaces,
// each followed by a space separator); every byte outside the field is a pattern of its own.
std::string StubBytes(const std::array<std::string, 9>& cells, unsigned size = 4096);

// The rows of an area as a person reads them: without the trailing blanks, spaces and the blank
// fill (code 255) of boxes alike.
std::vector<std::string> ShownRows(const testing_support::Area& area);

// The keystrokes waiting in the BIOS buffer, taken out, as their character codes.
std::string TakeHandedOffCharacters();

class GameDirectoryTest : public ::testing::Test {
 protected:
  GameDirectoryTest();

  void WriteStub(const std::array<std::string, 9>& cells) {
    dir.Write("DOOM.EXE", StubBytes(cells));
  }
  void WriteWad(const std::string& name, unsigned size) { dir.Write(name, std::string(size, 'w')); }
  // A fresh headless machine of that many rows, then StartUp; returns what StartUp returned.
  bool Start(uint8_t rows = 25);
  platform::HeadlessDevice& keys() { return machine->keys(); }

  testing_support::TempDir dir;
  testing_support::ScopedCurrentDirectory inside{dir.path()};
  std::unique_ptr<testing_support::HeadlessMachine> machine;
};

}  // namespace frontend_testing
