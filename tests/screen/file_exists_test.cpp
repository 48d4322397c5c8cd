// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/file_exists.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/text_string.h"
#include "screen/text_ops.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ScopedCurrentDirectory;
using testing_support::TempDir;

// Looks names up with FileExists among real files in a temporary directory, which is made current
// first so that relative names resolve there. A directory and a wildcard with a match count as
// existing; an empty name does not.
struct ExistsCase {
  const char* name;
  bool exists;
};

TEST(FileExists, AnyEntryTheSearchFindsCounts) {
  TempDir dir;
  dir.Write("DOOM.EXE", "MZ");
  dir.Write("MAPS/E1M1.WAD", "PWAD");
  ScopedCurrentDirectory inside(dir.path());
  const ExistsCase cases[] = {
      {"DOOM.EXE", true},    {"doom.exe", true},           {"MISSING.EXE", false},
      {"MAPS", true},        {"MAPS\\E1M1.WAD", true},     {"*.WAD", false},
      {"MAPS\\*.WAD", true}, {"NOWHERE\\DOOM.EXE", false}, {"", false},
  };
  for (const ExistsCase& c : cases) EXPECT_EQ(FileExists(c.name), c.exists) << c.name;
}

TEST(FileExists, OnlyTheFirst79CharactersAreSearched) {
  TempDir dir;
  ScopedCurrentDirectory inside(dir.path());
  dir.Write("FOUND", "");
  // FOUND and 74 blanks make 79 characters, so MORE begins at character 80; if it were searched
  // too, the name would match nothing.
  const Text longName = ToText("FOUND") + Text::Repeat(' ', 74) + Text("MORE");
  EXPECT_TRUE(FileExists(longName));
}

}  // namespace
