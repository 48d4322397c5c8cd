// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/start_up.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "platform/bios.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "tests/frontend/game_directory.h"
#include "tests/support/screen_rows.h"

namespace {

namespace fs = std::filesystem;
using frontend_testing::GameDirectoryTest;
using frontend_testing::StubBytes;
using testing_support::Area;

// Checks which game directories Start() accepts, and what it leaves on the screen and on disk when
// it refuses one. The tests change the directory that the fixture provides, call Start(), then
// read back the screen rows and the files. What a refusal leaves behind depends on its cause: with
// a missing stub the default VANTOR.CFG is still created, while a lock held elsewhere or a
// directory name that is too long leaves no new file.
const std::array<std::string, 9> kNoSlots = {"", "", "", "", "", "", "", "", ""};

std::vector<std::string> TrimmedRows(unsigned first, unsigned last, unsigned width = 80) {
  return frontend_testing::ShownRows(Area{1, first, width, last});
}

// Leading spaces count in the comparison. The empty last entry makes the test also check that the
// row below the message is blank.
const std::vector<std::string> kInstallMessage = {
    "READ THE README.DOC FILE FIRST BEFORE PLAYING!!!!!!!!!",
    "",
    "   DOOM.EXE MUST BE RENAMED TO DOOM_O.EXE",
    "",
    "                   A N D",
    "",
    "VANTOR2.EXE MUST THEN BE RENAMED TO DOOM.EXE",
    "Run vantor-setup here to install the launcher.",
    "",
};

class StartUpTest : public GameDirectoryTest {
 protected:
  // The tests read this only after Start() has run, and the expected messages append the file name
  // to it directly, relying on its closing backslash.
  std::string GameDir() const { return ToString(GameDirectory); }
};

// The message is a function because the directory it names is asked for only after Start(), when
// the case table already exists.
struct RefusedStub {
  const char* name;
  std::function<void(const fs::path&)> prepare;
  std::function<std::vector<std::string>(const std::string& gameDir)> message;
};

TEST_F(StartUpTest, RefusesAnythingButAWritableStubAndLeavesItAlone) {
  // The inner lambda keeps its own copy of the bytes, so it stays valid after withStub() has
  // returned.
  auto withStub = [](std::string bytes) {
    return [bytes](const fs::path& at) {
      std::ofstream(at / "DOOM.EXE", std::ios::binary | std::ios::trunc) << bytes;
    };
  };
  auto install = [](const std::string&) { return kInstallMessage; };
  // This stub keeps its normal size and has one byte changed, so it shows that a fitting size
  // alone is not enough.
  std::string wrongLength = StubBytes(kNoSlots);
  wrongLength[144] = 116;
  const RefusedStub cases[] = {
      {"missing", [](const fs::path& at) { fs::remove(at / "DOOM.EXE"); },
       [](const std::string& game) {
         return std::vector<std::string>{"Could Not find " + game + "Doom.ExE",
                                         "Run vantor-setup here to install the launcher.", ""};
       }},
      {"a directory",
       [](const fs::path& at) {
         fs::remove(at / "DOOM.EXE");
         fs::create_directory(at / "DOOM.EXE");
       },
       [](const std::string& game) {
         return std::vector<std::string>{"Could Not open " + game + "Doom.ExE for writing", ""};
       }},
      {"read-only",
       [](const fs::path& at) {
         fs::permissions(at / "DOOM.EXE", fs::perms::owner_write, fs::perm_options::remove);
       },
       [](const std::string& game) {
         return std::vector<std::string>{"Could Not open " + game + "Doom.ExE for writing", ""};
       }},
      {"50001 bytes", withStub(StubBytes(kNoSlots, 50001)), install},
      {"the game's own 700000 bytes", withStub(StubBytes(kNoSlots, 700000)), install},
      {"261 bytes", withStub(StubBytes(kNoSlots, 261)), install},
      {"empty", withStub(""), install},
      {"no field length byte", withStub(wrongLength), install},
  };
  for (const RefusedStub& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a good stub, so its prepare step is the only reason for the refusal.
    WriteStub(kNoSlots);
    c.prepare(dir.path());
    // The missing and directory cases have no bytes to compare, so the unchanged check is left out
    // for them.
    const bool isFile = fs::is_regular_file(dir.path() / "DOOM.EXE");
    const std::string before = isFile ? dir.Read("DOOM.EXE") : "";
    EXPECT_FALSE(Start());
    std::vector<std::string> expected = c.message(GameDir());
    EXPECT_EQ(TrimmedRows(1, static_cast<unsigned>(expected.size())), expected);
    EXPECT_EQ(bios::CursorType(), 0x0707) << "the cursor is shown again";
    EXPECT_EQ(bios::BorderRegister(), 0);
    if (isFile) {
      EXPECT_EQ(dir.Read("DOOM.EXE"), before);
    }
    // The error code keeps permissions() from throwing when the case left no DOOM.EXE. Write
    // permission comes back and the entry is removed, whether file or directory, so that the next
    // WriteStub() can create the file again.
    std::error_code ignored;
    fs::permissions(dir.path() / "DOOM.EXE", fs::perms::owner_write, fs::perm_options::add,
                    ignored);
    fs::remove_all(dir.path() / "DOOM.EXE");
  }
}

TEST_F(StartUpTest, TakesAStubOfExactlyTheSizeLimit) {
  // Together with the refused 50001 bytes above, this fixes the limit as inclusive.
  dir.Write("DOOM.EXE", StubBytes(kNoSlots, 50000));
  EXPECT_TRUE(Start());
}

TEST_F(StartUpTest, CreatesTheDefaultConfigurationEvenWhenItRefusesTheStub) {
  fs::remove(dir.path() / "DOOM.EXE");
  EXPECT_FALSE(Start());
  ConfigRecord defaults;
  ConfigDefaults(defaults);
  uint8_t bytes[kConfigRecordSize];
  EncodeConfigRecord(defaults, bytes);
  EXPECT_EQ(dir.Read("VANTOR.CFG"), std::string(reinterpret_cast<char*>(bytes), kConfigRecordSize));
}

TEST_F(StartUpTest, GameDirectoryEndsInABackslash) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(GameDir().back(), '\\');
  EXPECT_EQ(GameDir().rfind("C:\\", 0), 0u);
}

TEST_F(StartUpTest, RefusesADirectoryTooLongToNameAndTouchesNothing) {
  fs::path deep = dir.path();
  // Ten levels of "/DEEPNAME" add 90 characters, so the path passes 79 wherever the temporary
  // directory lies.
  for (int i = 0; i < 10; ++i) deep /= "DEEPNAME";
  fs::create_directories(deep);
  testing_support::ScopedCurrentDirectory there(deep);
  EXPECT_FALSE(Start());
  EXPECT_EQ(TrimmedRows(1, 1),
            std::vector<std::string>{
                "VANTOR cannot run here: the directory's name is longer than 79 characters."});
  EXPECT_TRUE(fs::is_empty(deep));
}

// Another process holding DOOM.EXE's lock, as a second front-end in this directory would; it
// waits until it is killed.
pid_t HoldStubLock(const fs::path& stub) {
  // The pipe makes the parent wait until the child has the lock; otherwise Start() could run first
  // and find the stub free.
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t holder = fork();
  if (holder == 0) {
    // Opened after the fork, so the parent shares no part of this open file description and the
    // lock ends with the child.
    const int fd = open(stub.c_str(), O_RDWR);
    // Zeroed start and length cover the whole file, and open file description locks require l_pid
    // to be 0.
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    const bool locked = fd >= 0 && fcntl(fd, F_OFD_SETLK, &whole) == 0;
    // A failed lock is reported as "n", which the caller sees as -1. _exit() keeps the child from
    // running the test program's exit handlers.
    if (write(ready[1], locked ? "y" : "n", 1) != 1 || !locked) _exit(1);
    for (;;) pause();
  }
  char answer = 'n';
  const bool read_ok = read(ready[0], &answer, 1) == 1;
  close(ready[0]);
  close(ready[1]);
  return read_ok && answer == 'y' ? holder : -1;
}

TEST_F(StartUpTest, ASecondFrontEndInTheDirectorySaysSoAndWritesNothing) {
  const pid_t holder = HoldStubLock(dir.path() / "DOOM.EXE");
  ASSERT_GT(holder, 0);
  const std::string stub = dir.Read("DOOM.EXE");
  EXPECT_FALSE(Start());
  EXPECT_EQ(TrimmedRows(1, 2),
            (std::vector<std::string>{"VANTOR is already running in " + GameDir(), ""}));
  EXPECT_FALSE(dir.Exists("VANTOR.CFG"));
  EXPECT_EQ(dir.Read("DOOM.EXE"), stub);
  // The lock goes with its process: a killed front-end never keeps the next one out.
  kill(holder, SIGKILL);
  // Waiting until the child is really gone ensures that its lock is released before the next
  // Start().
  waitpid(holder, nullptr, 0);
  EXPECT_TRUE(Start());
}

TEST_F(StartUpTest, OutOfRangeConfigurationValuesStillDrawTheScreen) {
  // All 139 bytes of the record are present, so these values are used instead of the defaults.
  // 0xEE is 238: the episode shows in full, the level only as its first digit, and the switches
  // read as Yes. Skill 7 has no name, so its row stays blank after the colon.
  std::string bytes(139, '\xEE');
  bytes[127] = 7;  // Skill past the five names
  dir.Write("VANTOR.CFG", bytes);
  ASSERT_TRUE(Start());
  EXPECT_EQ(TrimmedRows(18, 23, 25),
            (std::vector<std::string>{"  WARP    : EP;238 LVL;2", "  SKILL   :", "  SoundFx : Yes",
                                      "  MusiC   : Yes", "  Sound   : Yes", ""}));
}

}  // namespace
