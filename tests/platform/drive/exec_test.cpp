// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/dos_exec.h"
#include "platform/dos_files.h"
#include "tests/platform/drive/drive_fixture.h"

namespace drive_tests {
namespace {

// Runs dos::Exec on a helper program that records its arguments and command tail, to check what a
// child receives and which codes the caller can read afterwards. The fixture hands the helper its
// output path through the environment, and the tests compare that record or the two result codes.
const std::string kRecorder = std::string(VANTOR_BIN_DIR) + "/record_run";

class ExecTest : public DriveTest {
 protected:
  ExecTest() { setenv("RECORD_FILE", (dir_.path() / "record.txt").c_str(), 1); }
  ~ExecTest() override {
    // Both are cleared so that an exit code set by one test does not reach the next.
    unsetenv("RECORD_FILE");
    unsetenv("RECORD_EXIT");
  }
  std::string Recorded() const { return dir_.Read("record.txt"); }
};

TEST_F(ExecTest, WordsNamingEntriesReachTheChildAsHostNames) {
  Touch("eviternity.wad");
  MakeDirectory("Sub");
  Touch("Sub/mywad.txt");
  std::string top = ToString(dos::CurrentDirectory());
  std::string tail = " -file EVIT~ELQ.WAD  " + top + "\\SUB\\MYWAD.TXT MISSING.WAD /C x\\y";
  dos::Exec(ToText(kRecorder), ToText(tail));
  ASSERT_EQ(dos::DosError(), 0);
  // Words that name an existing entry become host names, relative or absolute as they were
  // written. The missing file, the switch and x\y pass unchanged, and the tail keeps even its
  // double space.
  std::string expected =
      "begin\narg=-file\narg=eviternity.wad\narg=" + (dir_.path() / "Sub/mywad.txt").string() +
      "\narg=MISSING.WAD\narg=/C\narg=x\\y\ntail=" + tail + "\n";
  EXPECT_EQ(Recorded().substr(0, expected.size()), expected);
}

TEST_F(ExecTest, ExitCodeAndStartFailures) {
  setenv("RECORD_EXIT", "7", 1);
  dos::Exec(ToText(kRecorder), "");
  EXPECT_EQ(dos::DosError(), 0);
  EXPECT_EQ(dos::DosExitCode(), 7);
  dos::Exec("MISSING.EXE", " x");
  EXPECT_EQ(dos::DosError(), 2);
  // Here the directory itself is missing, which gives 3; a missing file in an existing directory
  // gives 2.
  dos::Exec("C:\\NOWHERE\\MISSING.EXE", "");
  EXPECT_EQ(dos::DosError(), 3);
  dos::Exec("", "");
  EXPECT_EQ(dos::DosError(), 2);
}

}  // namespace
}  // namespace drive_tests
