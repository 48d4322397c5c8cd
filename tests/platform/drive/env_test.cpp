// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/dos_env.h"
#include "platform/dos_files.h"
#include "tests/platform/drive/drive_fixture.h"

namespace drive_tests {
namespace {

// Sets a host variable for one test and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv can change the storage getenv points into. had_ tells
    // a variable set to an empty value from one that was not set, so that the destructor can
    // restore either state.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

class EnvTest : public DriveTest {};

TEST_F(EnvTest, NamesMatchInAnyCaseAndOtherValuesAreTheHosts) {
  ScopedVariable variable("VANTOR_TEST_VALUE", "some value");
  EXPECT_EQ(dos::GetEnv("vantor_test_value"), Text("some value"));
  EXPECT_EQ(dos::GetEnv("VANTOR_TEST_UNSET_NAME"), Text());
}

// The running program's own directory as PATH tells it when the host PATH names only it.
std::string OwnDirectoryAsTold() {
  // The result is built while the replaced PATH is in force; the old one is back by the time the
  // caller goes on.
  ScopedVariable path("PATH", fs::read_symlink("/proc/self/exe").parent_path().string());
  return ToString(dos::GetEnv("PATH"));
}

TEST_F(EnvTest, PathIsToldAsDosDirectoriesWithTheProgramsOwnLast) {
  MakeDirectory("Long Name");
  std::string top = ToString(dos::CurrentDirectory());
  std::string own = OwnDirectoryAsTold();
  // The host PATH already names the directory here, so it must be told once, without a separator.
  // The tests below use this text as one entry.
  ASSERT_EQ(own.find(';'), std::string::npos) << own;
  // Four host entries: a long name told by its alias, the root told as C:\, a relative path that
  // stays relative and keeps its case, and the empty one after the last colon, which means the
  // current directory and is told as a dot.
  ScopedVariable path("PATH", (dir_.path() / "Long Name").string() + ":/:bin/local:");
  EXPECT_EQ(dos::GetEnv("Path"), ToText(top + "\\LONG~3FM;C:\\;bin\\local;.;" + own));
}

TEST_F(EnvTest, ProgramsOwnDirectoryIsNotAddedWhenPathHoldsItAlreadyInAnySpelling) {
  const fs::path own = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string told = OwnDirectoryAsTold();
  struct Case {
    std::string hostPath, expected;
  };
  // The first two cases hold the directory already, once with a trailing slash, so it keeps its
  // place and is not repeated. The third lacks it, so it is added at the end.
  const Case cases[] = {
      {"/:" + own.string(), "C:\\;" + told},
      {own.string() + "/:/", told + ";C:\\"},
      {"/", "C:\\;" + told},
  };
  for (const Case& c : cases) {
    ScopedVariable path("PATH", c.hostPath);
    EXPECT_EQ(ToString(dos::GetEnv("PATH")), c.expected) << c.hostPath;
  }
  // Only here so that its destructor puts the host's PATH back after the plain unsetenv below.
  ScopedVariable restored("PATH", "");
  unsetenv("PATH");
  EXPECT_EQ(ToString(dos::GetEnv("PATH")), told);
}

TEST_F(EnvTest, ToldPathKeepsNamingItsDirectoriesWhenASiblingMovesTheAliases) {
  MakeDirectory("viewer tools b");
  Touch("viewer tools b/list.com");
  ScopedVariable path("PATH", (dir_.path() / "viewer tools b").string());
  const Text told = dos::GetEnv("PATH");
  // The program's own directory follows the first semicolon, so the text before it is the
  // directory under test.
  const Text first = told.Copy(0, static_cast<unsigned>(told.FindChar(';')));
  ASSERT_TRUE(ToString(first).ends_with("\\VIEW~1H6")) << told;
  MakeDirectory("viewer tools a43181");  // sorts first and clashes: VIEW~1H6 is now its alias
  // Only the older directory holds list.com, and the result must repeat the directory's text as it
  // was told, not under a new alias.
  EXPECT_EQ(dos::FSearch("LIST.COM", told), first + "\\LIST.COM");
}

TEST_F(EnvTest, ComspecFromTheHostWhenSet) {
  ScopedVariable comspec("COMSPEC", "/opt/dos/command.com");
  // Unlike PATH, the value keeps its host slashes and letter case.
  EXPECT_EQ(dos::GetEnv("COMSPEC"), Text("/opt/dos/command.com"));
}

TEST_F(EnvTest, FSearchTable) {
  Touch("list.com");
  MakeDirectory("tools");
  Touch("tools/viewer.com");
  MakeDirectory("tools/dir.com");
  std::string top = ToString(dos::CurrentDirectory());
  struct Case {
    std::string name, list, found;
  };
  // The current directory is searched even with an empty list, and a match there comes back as the
  // bare name. A trailing backslash is not doubled, and empty entries or missing directories do
  // not end the search. Directories such as DIR.COM do not count as matches; no match gives an
  // empty text.
  const Case cases[] = {
      {"LIST.COM", "", "LIST.COM"},
      {"LIST.COM", ".;C:\\NOWHERE", "LIST.COM"},
      {"VIEWER.COM", ".;" + top + "\\TOOLS", top + "\\TOOLS\\VIEWER.COM"},
      {"VIEWER.COM", top + "\\TOOLS\\", top + "\\TOOLS\\VIEWER.COM"},
      {"VIEWER.COM", ";;" + top + "\\NONE;TOOLS", "TOOLS\\VIEWER.COM"},
      {"DIR.COM", "TOOLS", ""},
      {"TOOLS", ".", ""},
      {"MISSING.COM", ".;TOOLS", ""},
      {"", "TOOLS", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dos::FSearch(ToText(c.name), ToText(c.list)), ToText(c.found))
        << c.name << " along " << c.list;
}

}  // namespace
}  // namespace drive_tests
