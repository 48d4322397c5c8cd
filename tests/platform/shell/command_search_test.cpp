// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shell/command_search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/drive/directory_listing.h"
#include "tests/platform/shell/shell_fixture.h"

namespace shell_tests {
namespace {

// Checks which host file a typed command leads to, and whether it is to be run as a batch file.
// FindCommand tries .COM, .EXE, .BAT and then the bare name, first in the current directory, then
// along PATH, and last in the directory the programs were installed in. A command that names a
// directory is looked for only there. The current directory and PATH are both input to the search,
// so the tests set up files and change these two before they ask.
class CommandSearchTest : public ShellTest {};

struct SearchCase {
  const char* what;
  std::vector<std::string> plain, executable;
  const char* command;
  const char* found;  // host name, "" for none
  bool batch;
};

TEST_F(CommandSearchTest, SearchOrderTable) {
  const SearchCase cases[] = {
      {".COM first", {"x.com", "x.exe", "x.bat"}, {"x"}, "X", "x.com", false},
      {".EXE before .BAT", {"x.exe", "x.bat"}, {}, "x", "x.exe", false},
      {".BAT before the bare name", {"x.bat"}, {"x"}, "x", "x.bat", true},
      {"bare executable host file",
       {},
       {"chocolate-doom"},
       "chocolate-doom",
       "chocolate-doom",
       false},
      {"bare name must be executable", {"x"}, {}, "x", "", false},
      {"extension given", {"list.com", "list.exe"}, {}, "LIST.EXE", "list.exe", false},
      {"by DOS alias", {"eviternity.bat"}, {}, "EVIT~ELQ", "eviternity.bat", true},
      {"in a directory only there", {"sub/x.bat"}, {"x.com"}, "SUB\\X", "x.bat", true},
      {"a directory is no program", {"d.com/inner"}, {}, "D", "", false},
  };
  for (const SearchCase& c : cases) {
    // Each case gets a directory of its own, so files of an earlier case cannot be found. The
    // order of the two declarations matters: the current directory is put back before the
    // temporary one goes away.
    testing_support::TempDir dir;
    testing_support::ScopedCurrentDirectory inside(dir.path());
    // These files get no execute bit. One with a known extension is found all the same; the bare
    // name "x" is not.
    for (const std::string& name : c.plain) dir.Write(name, "");
    for (const std::string& name : c.executable) {
      dir.Write(name, "");
      fs::permissions(dir.path() / name, fs::perms::owner_all);
    }
    auto found = platform::shell::FindCommand(c.command);
    if (*c.found == '\0') {
      EXPECT_FALSE(found.has_value()) << c.what;
      continue;
    }
    ASSERT_TRUE(found.has_value()) << c.what;
    // The name alone tells the cases apart: for SUB\X a wrong search in the current directory
    // would give x.com instead of x.bat.
    EXPECT_EQ(fs::path(found->hostPath).filename(), c.found) << c.what;
    EXPECT_EQ(found->batch, c.batch) << c.what;
  }
}

TEST_F(CommandSearchTest, CurrentDirectoryBeforePath) {
  Executable("record_run");
  auto here = platform::shell::FindCommand("record_run");
  ASSERT_TRUE(here.has_value());
  EXPECT_EQ(fs::path(here->hostPath), dir_.path() / "record_run");
  // With the copy here gone, the same name must lead to the one along PATH.
  fs::remove(dir_.path() / "record_run");
  auto along = platform::shell::FindCommand("RECORD_R");
  EXPECT_FALSE(along.has_value());  // the DOS name of record_run is an alias
  auto onPath = platform::shell::FindCommand("record_run");
  ASSERT_TRUE(onPath.has_value());
  EXPECT_EQ(fs::path(onPath->hostPath), fs::path(VANTOR_BIN_DIR) / "record_run");
}

// command.com finds the programs installed beside it (list.com) wherever the host PATH points,
// after the PATH's own.
TEST_F(CommandSearchTest, ItsOwnDirectoryComesLastAfterThePath) {
  testing_support::TempDir elsewhere;
  const char* old = std::getenv("PATH");
  // Copied, because setenv may invalidate the pointer getenv gave.
  const std::string saved = old != nullptr ? old : "";
  setenv("PATH", elsewhere.path().c_str(), 1);
  auto beside = platform::shell::FindCommand("LIST");
  // Written only after the first search, so that one had nothing to find along PATH, while the
  // next finds this file before the installed one.
  elsewhere.Write("list.com", "");
  auto alongPath = platform::shell::FindCommand("LIST");
  // PATH is put back before the assertions, since a failing ASSERT leaves the test at once and
  // later tests would run with the wrong PATH.
  setenv("PATH", saved.c_str(), 1);
  ASSERT_TRUE(beside.has_value());
  EXPECT_EQ(fs::path(beside->hostPath), fs::path(VANTOR_BIN_DIR) / "list.com");
  ASSERT_TRUE(alongPath.has_value());
  EXPECT_EQ(fs::path(alongPath->hostPath), elsewhere.path() / "list.com");
}

TEST_F(CommandSearchTest, ADirectoryWithoutItsReadBitIsNotSearched) {
  fs::create_directories(dir_.path() / "closed");
  Executable("closed/x.com");
  // Write and execute without read: names in the directory cannot be listed, though a known path
  // could still be opened. Both spellings must be refused alike.
  fs::permissions(dir_.path() / "closed", fs::perms::owner_write | fs::perms::owner_exec);
  EXPECT_FALSE(platform::shell::FindCommand("CLOSED\\X").has_value());
  EXPECT_FALSE(platform::shell::FindCommand("closed/x.com").has_value());
  // The same file is found once the bit is back, so the missing bit was the only obstacle.
  fs::permissions(dir_.path() / "closed", fs::perms::owner_all);
  EXPECT_TRUE(platform::shell::FindCommand("CLOSED\\X").has_value());
}

// The stub's command and the slot's engine are their own DOS names: found without reading a
// game directory of thousands of WADs.
TEST_F(CommandSearchTest, OwnDosNamesAreFoundWithoutReadingTheDirectory) {
  for (unsigned n = 0; n < 4000; ++n) dir_.Write("p" + std::to_string(n) + ".wad", "");
  Executable("DOOM.EXE");
  Executable("DOOM_O.EXE");
  // The counter runs on through the whole process, so only its difference counts.
  const unsigned before = platform::drive::DirectoryReads();
  // .COM is tried before .EXE, so the missing DOOM.COM also has to be settled without a listing.
  // "Doom_O" shows that the case typed makes no difference.
  for (const char* command : {"DOOM", "Doom_O"}) {
    auto found = platform::shell::FindCommand(command);
    ASSERT_TRUE(found.has_value()) << command;
    EXPECT_EQ(fs::path(found->hostPath).parent_path(), dir_.path()) << command;
  }
  EXPECT_EQ(platform::drive::DirectoryReads(), before);
}

}  // namespace
}  // namespace shell_tests
