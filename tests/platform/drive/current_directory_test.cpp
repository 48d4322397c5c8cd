// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "platform/dos_files.h"
#include "tests/platform/drive/drive_fixture.h"

namespace drive_tests {
namespace {

// Checks how dos::CurrentDirectory tells a host directory as a DOS path on drive C:, and what it
// tells when that path is too deep. Each test lays out entries in the fixture's temporary
// directory and enters one of them. The last three then open a file there, by relative name or
// through the told text, to show that the directory can still be reached.
class CurrentDirectoryTest : public DriveTest {};

TEST_F(CurrentDirectoryTest, IsToldWithDosNames) {
  std::string top = ToString(dos::CurrentDirectory());
  ASSERT_EQ(top.rfind("C:\\", 0), 0u) << top;
  MakeDirectory("My Games/doom");
  testing_support::ScopedCurrentDirectory inside(dir_.path() / "My Games" / "doom");
  // The space makes "My Games" no valid DOS name, so it is told as an alias: MY_G, a tilde and
  // three hash characters. "doom" is valid and is only upper-cased.
  EXPECT_EQ(ToString(dos::CurrentDirectory()), top + "\\MY_G~CJ4\\DOOM");
  EXPECT_FALSE(dos::CurrentDirectoryTooLong());
}

TEST_F(CurrentDirectoryTest, TooDeepForDosIsToldAndEmpty) {
  // Eight names of eight characters and seven separators make 71 characters, even before the
  // temporary directory's own path is counted.
  std::string deep = "aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/hhhhhhhh";
  MakeDirectory(deep);
  testing_support::ScopedCurrentDirectory inside(dir_.path() / deep);
  EXPECT_TRUE(dos::CurrentDirectoryTooLong());
  EXPECT_EQ(dos::CurrentDirectory(), Text());
  Touch(deep + "/doom.exe");
  dos::File file;
  dos::Reset(file, "DOOM.EXE", 1);  // names relative to it still work
  EXPECT_EQ(dos::IoResult(), 0);
  dos::Close(file);
}

TEST_F(CurrentDirectoryTest, WorksBelowADirectoryThatCannotBeListed) {
  MakeDirectory("closed/Game Dir");
  Touch("closed/Game Dir/doom.exe", "stub");
  testing_support::ScopedCurrentDirectory inside(dir_.path() / "closed" / "Game Dir");
  // Write and execute without read lets a path pass through but hides the names. The mode is put
  // back before the current directory is left, since this object is destroyed first.
  ModeRestorer closed(dir_.path() / "closed", fs::perms::owner_write | fs::perms::owner_exec);
  std::string game = ToString(dos::CurrentDirectory());
  EXPECT_TRUE(game.ends_with("\\CLOSED\\GAME~DN8")) << game;
  dos::File file;
  dos::Reset(file, ToText(game + "\\DOOM.EXE"), 1);
  EXPECT_EQ(dos::IoResult(), 0);
  dos::Close(file);
}

TEST_F(CurrentDirectoryTest, ToldTextKeepsNamingItWhenASiblingMovesTheAliases) {
  MakeDirectory("vantor game b");
  Touch("vantor game b/doom.exe", "stub");
  testing_support::ScopedCurrentDirectory inside(dir_.path() / "vantor game b");
  std::string game = ToString(dos::CurrentDirectory());
  ASSERT_TRUE(game.ends_with("\\VANT~D4T")) << game;
  MakeDirectory("vantor game a22029");  // sorts first and clashes: VANT~D4T is now its alias
  dos::File file;
  // Only the older directory holds doom.exe, so code 0 shows that the text still leads there and
  // not to the empty newcomer.
  dos::Reset(file, ToText(game + "\\DOOM.EXE"), 1);
  EXPECT_EQ(dos::IoResult(), 0);
  dos::Close(file);
}

}  // namespace
}  // namespace drive_tests
