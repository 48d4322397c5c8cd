// SPDX-License-Identifier: GPL-2.0-or-later
// Where COMSPEC is found: the host variable, else command.com beside the running program, else
// along the host PATH.
#include "platform/spawn/interpreter_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Environment;
using testing_support::ReadRecords;
using testing_support::Recorder;
using testing_support::RunChild;
using testing_support::TempDir;
using testing_support::Value;

// FindComspec fills the buffer with a NUL-terminated path and returns its length; each call here
// checks that the two agree.
std::string Found(Environment& env) {
  char buffer[spawn::kPathCapacity];
  unsigned length = spawn::FindComspec(env.envp(), buffer);
  EXPECT_EQ(length, std::string(buffer).size());
  return buffer;
}

// The path names no real file, yet it comes back unchecked.
TEST(FindComspec, TakesTheHostVariableAsItStands) {
  Environment env;
  env.Set("COMSPEC", "/no/such/shell");
  EXPECT_EQ(Found(env), "/no/such/shell");
}

// An empty COMSPEC counts as none. The running program is the test itself, so it has to stand in
// VANTOR_BIN_DIR for this to hold.
TEST(FindComspec, WithoutTheVariableTakesTheCommandComBesideTheRunningProgram) {
  Environment env;
  env.Set("COMSPEC", "").Set("PATH", "/bin");
  EXPECT_EQ(Found(env), fs::path(VANTOR_BIN_DIR) / "command.com");
}

// expected is what the recorder reports having found, empty when the search finds nothing.
struct PathCase {
  const char* name;
  std::string path;
  std::string expected;
};

// A copy of the recorder stands alone in a directory, with no command.com beside it.
TEST(FindComspec, SearchesThePathInOrderForAFileNamedCommandCom) {
  TempDir dir;
  fs::path alone = dir.path() / "alone";
  fs::create_directories(alone);
  // The program's own directory is searched before PATH, so the search has to run in a separate
  // process whose directory holds no command.com.
  fs::copy_file(Recorder(), alone / "recorder");
  fs::create_directories(dir.path() / "dirs" / "command.com");  // a directory is no interpreter
  fs::create_directories(dir.path() / "found");
  dir.Write("found/command.com", "");
  std::string dirs = (dir.path() / "dirs").string(), found = (dir.path() / "found").string();
  const PathCase cases[] = {
      {"after a missing and a wrong entry", "/no/such:" + dirs + ":" + found,
       found + "/command.com"},
      {"an entry ending in a slash", found + "/", found + "/command.com"},
      {"nowhere", "/no/such:" + dirs, ""},
  };
  for (const PathCase& c : cases) {
    Environment env;
    env.Set("RECORD_FILE", (dir.path() / "record").string()).Set("PATH", c.path);
    // A record left from the case before would make the count 2; removing a file that is not there
    // yet does no harm.
    fs::remove(dir.path() / "record");
    RunChild((alone / "recorder").string(), "", env);
    auto records = ReadRecords(dir.path() / "record");
    ASSERT_EQ(records.size(), 1u) << c.name;
    EXPECT_EQ(Value(records[0], "comspec"), c.expected) << c.name;
  }
}

}  // namespace
