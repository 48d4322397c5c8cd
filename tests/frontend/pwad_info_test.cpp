// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/pwad_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/main_loop.h"
#include "platform/base/text_string.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "state/front_end_state.h"
#include "tests/frontend/game_directory.h"
#include "tests/support/screen_rows.h"

namespace {

namespace fs = std::filesystem;
using bios::ExtendedKey;
using frontend_testing::GameDirectoryTest;
using testing_support::AttrAt;
using testing_support::VisiblePage;

// Sets a variable for one test and puts the old value back.
class ScopedVariable {
 public:
  // The old value is copied before setenv, which may invalidate the pointer that getenv returned.
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // An empty old_ stands for a variable that was not set, which is then removed again.
  ~ScopedVariable() {
    if (old_.empty())
      unsetenv(name_);
    else
      setenv(name_, old_.c_str(), 1);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::string old_;
};

// The catalogue holds one file, MYWAD.WAD, and PATH leads only to an empty directory, so a
// LIST.COM on the host cannot influence the result. The tests send single keys to HandleKey and do
// not run the whole main loop.
class PwadInfoTest : public GameDirectoryTest {
 protected:
  PwadInfoTest() { WriteWad("MYWAD.WAD", 0); }
  void StartLoop() {
    ASSERT_TRUE(Start());
    StartMainLoop();
  }
  // Presses "I", keeps the message box's inside as it stood while it waited, then a key.
  std::vector<std::string> MessageBoxAfterI() {
    std::vector<std::string> box;
    // The callback runs while the box waits for its key, the only time its text can be read,
    // because the main screen is back once HandleKey returns. The area is eight rows high, 9 to
    // 16.
    keys().Pause([&] { box = frontend_testing::ShownRows({11, 9, 69, 16}); });
    keys().Type(" ");
    HandleKey('I');
    return box;
  }
  // GameDirectory is read at the time of the call, and the tests call this after StartLoop.
  std::string InfoName() const { return ToString(GameDirectory) + "MYWAD.TXT"; }

  // Must be declared before path, whose initialiser uses it. Destruction runs the other way round,
  // so PATH is restored before the directory goes.
  testing_support::TempDir elsewhere;
  ScopedVariable path{"PATH", elsewhere.path().string()};
};

const std::vector<std::string> kViewerMissing = {
    "     Because LIST.COM is required for this operation,",
    " VANTOR cannot process your request, ergo it cannot",
    " be found in your path!",
};
const std::string kPrompt = "                      Press Any Key";

TEST_F(PwadInfoTest, BothMissingFillTheBoxAndTheMainScreenComesBack) {
  StartLoop();
  const std::vector<uint8_t> before = VisiblePage();
  std::vector<std::string> expected = kViewerMissing;
  // Three lines for the viewer and five here fill all eight rows of the box.
  expected.insert(expected.end(), {"     Sorry!  The information file was not found for",
                                   " MYWAD.WAD.  The file that this program looks for",
                                   " is called " + InfoName(), "", kPrompt});
  EXPECT_EQ(MessageBoxAfterI(), expected);
  EXPECT_EQ(VisiblePage(), before);
  EXPECT_EQ(bios::BorderRegister(), 48 + 5);
  // Both the pause and the space must have been used up; a box that never waited would leave them
  // in the script.
  EXPECT_TRUE(keys().ScriptDone());
}

TEST_F(PwadInfoTest, ViewerMissingAloneIsFollowedByThePrompt) {
  dir.Write("MYWAD.TXT", "about my wad");
  StartLoop();
  std::vector<std::string> expected = kViewerMissing;
  // The prompt follows the message after one blank row, so it stands on row 13 here and on row 16
  // when both messages appear.
  expected.insert(expected.end(), {"", kPrompt, "", "", ""});
  EXPECT_EQ(MessageBoxAfterI(), expected);
}

TEST_F(PwadInfoTest, InformationFileMissingAloneInItsColours) {
  // An empty file is enough, since only its presence counts here.
  dir.Write("LIST.COM", "");
  StartLoop();
  std::vector<std::string> box;
  keys().Pause([&] {
    box = frontend_testing::ShownRows({11, 9, 69, 16});
    EXPECT_EQ(AttrAt(12, 10), 0xF5) << "the name in magenta on white";
    EXPECT_EQ(AttrAt(35, 13), 0xF5) << "the prompt";
    EXPECT_EQ(AttrAt(12, 9), 0xF0);
  });
  keys().Type(" ");
  HandleKey('i');
  EXPECT_EQ(box, (std::vector<std::string>{"     Sorry!  The information file was not found for",
                                           " MYWAD.WAD.  The file that this program looks for",
                                           " is called " + InfoName(), "", kPrompt, "", "", ""}));
}

TEST_F(PwadInfoTest, EmptyCatalogueAsksForAnEmptyName) {
  fs::remove(dir.path() / "MYWAD.WAD");
  dir.Write("LIST.COM", "");
  StartLoop();
  std::vector<std::string> box = MessageBoxAfterI();
  // Stops the test before the indexing below if the box was never captured.
  ASSERT_GE(box.size(), 3u);
  EXPECT_EQ(box[1], " .  The file that this program looks for");
  EXPECT_EQ(box[2], " is called " + ToString(GameDirectory) + "TXT");
}

// Taking only the 0 of an extended key would leave its scan code to be read later as a typed
// letter (Down's 80 as a "P" in the next field edited).
TEST_F(PwadInfoTest, AnExtendedKeyClosesTheBoxWholly) {
  StartLoop();
  // Down arrives as 0 and then 80. The box must take both, so that the next key read is the x.
  keys().Extended(ExtendedKey::kDown).Type("x");
  HandleKey('I');
  EXPECT_EQ(crt::ReadKey(), 'x');
}

struct ViewerRun {
  const char* name;
  bool infoIsDirectory;
  bool viewerAlongPath;
};

TEST_F(PwadInfoTest, RunsListThroughTheCommandInterpreter) {
  const ViewerRun cases[] = {{"viewer here", false, false},
                             {"viewer along PATH", false, true},
                             {"information file is a directory", true, false}};
  const fs::path record = elsewhere.path() / "record.txt";
  // The interpreter is replaced by a program that records its command tail in the file named by
  // RECORD_FILE.
  ScopedVariable comspec("COMSPEC", std::string(VANTOR_BIN_DIR) + "/record_run");
  ScopedVariable recordFile("RECORD_FILE", record.string());
  for (const ViewerRun& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier round may have left files behind, and the old record must go too, or it could
    // pass for a new one. The information file may be a directory, hence remove_all.
    fs::remove_all(dir.path() / "MYWAD.TXT");
    fs::remove(dir.path() / "LIST.COM");
    fs::remove(elsewhere.path() / "LIST.COM");
    fs::remove(record);
    if (c.infoIsDirectory)
      fs::create_directory(dir.path() / "MYWAD.TXT");
    else
      dir.Write("MYWAD.TXT", "about");
    (c.viewerAlongPath ? elsewhere : dir).Write("LIST.COM", "");
    StartLoop();
    const std::vector<uint8_t> before = VisiblePage();
    HandleKey('I');
    // One suspension for the child in each round. No key is scripted, as no message box is
    // expected, even when the information file is a directory.
    EXPECT_EQ(keys().Suspends(), 1u);
    EXPECT_EQ(VisiblePage(), before);
    EXPECT_EQ(bios::BorderRegister(), 48 + 5);
    EXPECT_NE(elsewhere.Read("record.txt").find("tail=/C LIST " + InfoName() + "\n"),
              std::string::npos)
        << elsewhere.Read("record.txt");
  }
}

}  // namespace
