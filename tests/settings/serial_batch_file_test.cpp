// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/main_loop.h"
#include "platform/base/text_string.h"
#include "settings/net_summary.h"
#include "settings/serial_batch.h"
#include "state/front_end_state.h"
#include "tests/settings/settings_fixture.h"
#include "tests/support/temp_dir.h"

namespace settings_testing {
namespace {

namespace fs = std::filesystem;

// Tests writing the serial game's batch file and handing its name over as keystrokes. Each test
// runs inside its own temporary directory, so the file written to the current directory can be
// read back alone. WriteSerialBatch writes the line and returns the file name with a carriage
// return; StartSerialGame also puts that text into the BIOS key buffer, or reports a failed write
// in a box and hands off nothing. The T key of the main screen takes the same path for the marked
// entry.
class SerialBatchFileTest : public SettingsTest {
 protected:
  // The one file of the directory, which must be the batch file.
  std::string BatchFileBytes() const {
    // Listing the directory, instead of just opening the file, also catches any leftover file
    // beside it.
    std::vector<fs::path> files(fs::directory_iterator(dir.path()), {});
    EXPECT_EQ(files.size(), 1u);
    // A failed EXPECT does not stop the function, so this return keeps files[0] from being read in
    // an empty list.
    if (files.size() != 1) return "";
    EXPECT_EQ(files[0].filename(), "vantorB.bat");
    return dir.Read(files[0].filename().string());
  }

  // Every keystroke waiting in the BIOS buffer, as "character" when its scan code is 0.
  static std::string WaitingKeystrokes() {
    std::string keys;
    // Taking the keystrokes empties the buffer, so a second call sees only what was added since.
    while (!bios::KeyBuffer().Empty()) {
      const uint16_t keystroke = bios::KeyBuffer().Take();
      // The scan code is in the high byte and the character in the low one. A keystroke with a
      // scan code becomes '?', which makes the comparison fail.
      keys += (keystroke >> 8) == 0 ? static_cast<char>(keystroke) : '?';
    }
    return keys;
  }

  testing_support::TempDir dir;
  // Must come after dir: its initialiser uses the path, and members are destroyed in reverse
  // order, so it goes before the directory does.
  testing_support::ScopedCurrentDirectory inDir{dir.path()};
};

TEST_F(SerialBatchFileTest, TheDefaultEntryGivesItsLineWithNoLineEnd) {
  EXPECT_EQ(ToString(WriteSerialBatch(Config.NetEntries[0])), "vantorB.bat\r");
  // The stored rate of 144 is written out in full as 14400. Nothing follows the last option, not
  // even a line end.
  EXPECT_EQ(BatchFileBytes(), "SerSetUp -14400 -Com1 -SkiLL 1 -EPiSodE 1 -AnsWer");
}

// A link or a second name left as vantorB.bat is replaced itself: the line never lands in what
// it led to.
TEST_F(SerialBatchFileTest, ALinkAsTheBatchFileIsReplacedAndItsTargetLeftAlone) {
  // The target lives in a second directory because BatchFileBytes insists on a single file in the
  // first.
  testing_support::TempDir outside;
  const std::string notes = "a user's own file\r\n";
  const fs::path target = outside.path() / "notes.txt";
  enum class Kind { kSymbolicLink, kHardLink, kDanglingLink };
  for (Kind kind : {Kind::kSymbolicLink, Kind::kHardLink, Kind::kDanglingLink}) {
    SCOPED_TRACE(static_cast<int>(kind));
    fs::remove(target);
    // Removing a symbolic link deletes the link and not its target, and removing a name that does
    // not exist is no error, so the first round passes here too.
    fs::remove(dir.path() / "vantorB.bat");
    if (kind != Kind::kDanglingLink) outside.Write("notes.txt", notes);
    // A hard link is the same file under another name, so writing in place would change the notes.
    // It also needs both directories on one file system.
    if (kind == Kind::kHardLink)
      fs::create_hard_link(target, dir.path() / "vantorB.bat");
    else
      fs::create_symlink(target, dir.path() / "vantorB.bat");
    EXPECT_EQ(ToString(WriteSerialBatch(Config.NetEntries[0])), "vantorB.bat\r");
    EXPECT_FALSE(fs::is_symlink(dir.path() / "vantorB.bat"));
    EXPECT_EQ(BatchFileBytes(), "SerSetUp -14400 -Com1 -SkiLL 1 -EPiSodE 1 -AnsWer");
    // Writing through the dangling link would have created the target.
    if (kind == Kind::kDanglingLink)
      EXPECT_FALSE(fs::exists(target));
    else
      EXPECT_EQ(outside.Read("notes.txt"), notes);
  }
}

TEST_F(SerialBatchFileTest, TheFileIsWrittenForTheEntryGivenAndReplacesAnOlderOne) {
  // The old content is longer than the new line, so a write without truncation would leave some x
  // behind.
  dir.Write("vantorB.bat", std::string(300, 'x'));
  NetEntry& entry = Config.NetEntries[2];
  entry.BaudRate = 96, entry.ComPort = 2, entry.Skill = 4, entry.Episode = 3;
  entry.Respawn = 1, entry.DeathMatch = 1, entry.CallPlayer = 1;
  // The blanks are dropped from the number in the batch line: "555 12 34" is dialled as 5551234.
  SetPhoneNumber(entry, "555 12 34");
  EXPECT_EQ(ToString(WriteSerialBatch(entry)), "vantorB.bat\r");
  EXPECT_EQ(BatchFileBytes(),
            "SerSetUp -9600 -Com2 -SkiLL 4 -EPiSodE 3 -ReSpaWn -DeathMaTcH -DiaL 5551234");
}

TEST_F(SerialBatchFileTest, ASecondCallLeavesOnlyTheSecondLine) {
  // The rate 115200 has one digit more than 14400, so the second line is the shorter one and must
  // not keep the end of the first.
  Config.NetEntries[4].BaudRate = 1152;
  WriteSerialBatch(Config.NetEntries[4]);
  WriteSerialBatch(Config.NetEntries[0]);
  EXPECT_EQ(BatchFileBytes(), "SerSetUp -14400 -Com1 -SkiLL 1 -EPiSodE 1 -AnsWer");
}

TEST_F(SerialBatchFileTest, StartingHandsOffTheNameAndACarriageReturn) {
  EXPECT_TRUE(StartSerialGame(Config.NetEntries[0]));
  EXPECT_EQ(WaitingKeystrokes(), "vantorB.bat\r");
}

// Before the main loop has marked an entry, T starts entry 1.
TEST_F(SerialBatchFileTest, TheMainScreensTKeyStartsTheMarkedEntryAndEndsTheLoop) {
  for (uint8_t marked : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
    SCOPED_TRACE(int{marked});
    // Each round starts from fresh state; otherwise the entry marked in the round before would
    // still count.
    ResetFrontEndState();
    ConfigDefaults(Config);
    // A different port on entry 2 lets the file's content tell which entry was started.
    Config.NetEntries[1].ComPort = 3;
    if (marked != 0) StartMainLoop();
    MarkNetEntry(marked);
    // HandleKey returns false to end the main loop.
    EXPECT_FALSE(HandleKey('t'));
    EXPECT_EQ(WaitingKeystrokes(), "vantorB.bat\r");
    EXPECT_EQ(BatchFileBytes(), marked == 2 ? "SerSetUp -14400 -Com3 -SkiLL 1 -EPiSodE 1 -AnsWer"
                                            : "SerSetUp -14400 -Com1 -SkiLL 1 -EPiSodE 1 -AnsWer");
  }
}

// Handing off the name of a file that is not there would run a missing or stale batch file.
TEST_F(SerialBatchFileTest, AnUnwritableDirectoryIsReportedAndNothingIsHandedOff) {
  ::chmod(dir.path().c_str(), 0555);
  // Taken once the directory is read-only, to prove later that the error box leaves no trace on
  // the screen.
  const std::vector<uint8_t> before = VisiblePage();
  const Text place = GameDirectory + "vantorB.bat";
  std::vector<std::string> box, colours;
  // The box is captured while it waits for a key; the "x" queued next dismisses it.
  keys().Pause([&] {
    box = TextRows({10, 8, 70, 17});
    colours = AttributeRows({11, 9, 69, 12}, {{'k', 0xF0}, {'p', 0xF5}});
  });
  keys().Type("x");
  // The write fails because mode 0555 lets an ordinary user create no file here. The mode is set
  // back straight afterwards so that the directory can be emptied again.
  EXPECT_FALSE(StartSerialGame(Config.NetEntries[0]));
  ::chmod(dir.path().c_str(), 0755);

  // The text is padded to 59 columns which, with the two borders, span columns 10 to 70.
  auto line = [](const std::string& text) { return "│" + Filled(text, 59) + "│"; };
  EXPECT_EQ(box, (std::vector<std::string>{
                     "┌" + Repeat("─", 59) + "┐",
                     line("     Sorry!  The batch file could not be written:"),
                     line(" " + ToString(place)),
                     line(""),
                     line("                      Press Any Key"),
                     line(""),
                     line(""),
                     line(""),
                     line(""),
                     "└" + Repeat("─", 59) + "┘",
                 }));
  // This capture starts inside the frame on row 9, so index 3 is the "Press Any Key" row: 22
  // blanks and 13 letters make 35 cells.
  EXPECT_EQ(colours[3].substr(0, 35), std::string(35, 'p'));
  EXPECT_EQ(colours[0].substr(0, 49), std::string(49, 'k'));
  EXPECT_EQ(WaitingKeystrokes(), "");
  EXPECT_EQ(VisiblePage(), before);
  EXPECT_TRUE(keys().ScriptDone());
}

}  // namespace
}  // namespace settings_testing
