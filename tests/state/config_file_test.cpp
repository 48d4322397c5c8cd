// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/config_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "platform/dos_files.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ScopedCurrentDirectory;
using testing_support::TempDir;

// Tests LoadConfig and SaveConfig against real files in a temporary directory that is also the
// current one. Both work on the global Config, and this function turns a record into its 139
// stored bytes so that memory and disk can be compared as strings. A typical test writes
// VANTOR.CFG, loads it, changes a field of Config and saves. It then checks the contents and,
// where it matters, the inode, mode, owner, links and scratch file.
std::string RecordBytes(const ConfigRecord& record) {
  uint8_t bytes[kConfigRecordSize];
  EncodeConfigRecord(record, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), kConfigRecordSize);
}

// Takes the values from ConfigDefaults, so these tests stay valid when a default changes.
std::string DefaultBytes() {
  ConfigRecord defaults;
  ConfigDefaults(defaults);
  return RecordBytes(defaults);
}

// A fixed seed gives the same bytes on each run, so a failure can be repeated. Different seeds
// keep one row's contents from passing for another's.
std::string RandomBytes(unsigned count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

class ConfigFileTest : public ::testing::Test {
 protected:
  // Config is global and would otherwise carry one test's record into the next.
  void SetUp() override { ResetFrontEndState(); }
  std::string FileBytes() const { return dir.Read("VANTOR.CFG"); }

  // Declared before inside, which needs its path when it is constructed.
  TempDir dir;
  ScopedCurrentDirectory inside{dir.path()};
};

struct LoadCase {
  const char* name;
  // No value and an empty string are different cases: no file at all, and a file of 0 bytes.
  std::optional<std::string> stored;  // none: no file
  std::string recordAfterLoad;        // the 139 bytes of Config after LoadConfig
  std::string fileAfterLoad;
};

TEST_F(ConfigFileTest, LoadTakesARecordOrWritesTheDefaults) {
  const std::string random139 = RandomBytes(139, 1);
  const std::string random200 = RandomBytes(200, 2);
  // 139 bytes is the limit. With 138 the file is replaced by the defaults; with 200 the first 139
  // are taken and the file stays as it was, tail included. The random record shows that the values
  // themselves are not checked.
  const LoadCase cases[] = {
      {"missing", std::nullopt, DefaultBytes(), DefaultBytes()},
      {"empty", "", DefaultBytes(), DefaultBytes()},
      {"100 bytes", RandomBytes(100, 3), DefaultBytes(), DefaultBytes()},
      {"138 bytes", RandomBytes(138, 4), DefaultBytes(), DefaultBytes()},
      {"139 random bytes", random139, random139, random139},
      {"200 bytes", random200, random200.substr(0, 139), random200},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous row's file, so that the row without one really starts with none.
    // Removing a name that does not exist is no error.
    std::filesystem::remove(dir.path() / "VANTOR.CFG");
    if (c.stored) dir.Write("VANTOR.CFG", *c.stored);
    LoadConfig(false);
    EXPECT_EQ(RecordBytes(Config), c.recordAfterLoad);
    EXPECT_EQ(FileBytes(), c.fileAfterLoad);
  }
}

TEST_F(ConfigFileTest, SaveOverwritesTheRecordAndKeepsALongerFilesTail) {
  const std::string stored = RandomBytes(200, 5);
  dir.Write("VANTOR.CFG", stored);
  LoadConfig(false);
  // Changes one field in the normal settings and one in the last network entry, so the save has to
  // cover both parts of the record.
  Config.Normal.Skill = 4;
  Config.NetEntries[4].ComPort = 3;
  ASSERT_TRUE(SaveConfig());
  // The 61 bytes behind the record, 200 less 139, are kept as they were read.
  EXPECT_EQ(FileBytes(), RecordBytes(Config) + stored.substr(139));
}

TEST_F(ConfigFileTest, SaveCreatesAFileThatWentAway) {
  // With no file there, this load writes one, which the next line removes again. Saving then has
  // to create it anew, exactly one record long.
  LoadConfig(false);
  std::filesystem::remove(dir.path() / "VANTOR.CFG");
  Config.Colours.ListBack = 2;
  ASSERT_TRUE(SaveConfig());
  EXPECT_EQ(FileBytes(), RecordBytes(Config));
}

TEST_F(ConfigFileTest, ReadOnlyFileGivesTheDefaultsAndSaveSaysItFailed) {
  const std::string stored = RandomBytes(139, 6);
  auto file = dir.Write("VANTOR.CFG", stored);
  // Takes away the write permission and leaves the file readable.
  std::filesystem::permissions(
      file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  LoadConfig(false);
  // Being able to read a complete record is not enough: a file that cannot be written gives the
  // defaults.
  EXPECT_EQ(RecordBytes(Config), DefaultBytes());
  EXPECT_FALSE(SaveConfig());
  // Neither the load nor the failed save may touch the stored bytes.
  EXPECT_EQ(FileBytes(), stored);
}

// The new record reaches the disk through VANTOR.$$$ and a rename, so nothing can leave the
// file half old, half new; where a rename would lose something (a link, the other names of the
// file) or the directory takes no new file, the record is written in place with one write.
TEST_F(ConfigFileTest, SaveReplacesTheFileWholeOrWritesInPlaceWhereARenameWouldLoseSomething) {
  namespace fs = std::filesystem;
  enum class Way { kReplaced, kInPlace };
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> arrange;  // given VANTOR.CFG's path
    Way way;
  };
  // 150 bytes leave a tail of 11 behind the record, so both ways of saving must also carry the
  // tail over.
  const std::string stored = RandomBytes(150, 7);
  const Case cases[] = {
      {"plain file", [](const fs::path&) {}, Way::kReplaced},
      {"stale scratch file of a killed run",
       [](const fs::path& file) { std::ofstream(file.parent_path() / "VANTOR.$$$") << "old"; },
       Way::kReplaced},
      {"hard link", [](const fs::path& file) { fs::create_hard_link(file, file.string() + ".2"); },
       Way::kInPlace},
      {"directory without its write bit",
       [](const fs::path& file) {
         // Without the write bit no new name can be made in the directory, while the existing file
         // can still be written.
         fs::permissions(file.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
       },
       Way::kInPlace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A directory per row, since the rows leave behind links, scratch files and changed
    // permissions.
    TempDir game;
    ScopedCurrentDirectory here(game.path());
    // The framework calls SetUp once for the whole test, so the loop resets the shared state
    // itself.
    SetUp();
    const fs::path file = game.Write("VANTOR.CFG", stored);
    // Sets an exact mode, 0640, so that a replacement made with some default mode would show up.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Must come before the first stat, so that both stats describe the file as the row arranged
    // it.
    c.arrange(file);
    struct stat before {};
    stat(file.c_str(), &before);
    LoadConfig(false);
    Config.Normal.Skill = 3;
    EXPECT_TRUE(SaveConfig());
    // Gives the directory its write bit back, without which its files could not be removed
    // afterwards.
    fs::permissions(game.path(), fs::perms::owner_all, fs::perm_options::add);
    struct stat after {};
    stat(file.c_str(), &after);
    EXPECT_EQ(game.Read("VANTOR.CFG"), RecordBytes(Config) + stored.substr(139));
    // The inode tells the two ways apart. A scratch file exists beside the old file before the
    // rename, so it has another number; writing in place keeps the number.
    EXPECT_EQ(after.st_ino == before.st_ino, c.way == Way::kInPlace);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_FALSE(game.Exists("VANTOR.$$$"));
  }
}

TEST_F(ConfigFileTest, SaveWritesThroughASymbolicLink) {
  const std::string stored = RandomBytes(139, 8);
  dir.Write("real.cfg", stored);
  // A relative target is looked up from the link's own directory, so this leads to the file
  // written above.
  std::filesystem::create_symlink("real.cfg", dir.path() / "VANTOR.CFG");
  LoadConfig(false);
  Config.Normal.Skill = 2;
  ASSERT_TRUE(SaveConfig());
  // A rename onto the name would have put a plain file in the link's place and left real.cfg with
  // the old record.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "VANTOR.CFG"));
  EXPECT_EQ(dir.Read("real.cfg"), RecordBytes(Config));
}

struct LinkCase {
  const char* name;
  std::optional<std::string> target;  // none: a dangling link
};

// No record of ours stands behind such a link: the defaults go into a file of VANTOR.CFG's own,
// and whatever it led to is left as it was, even when the user ends at once.
TEST_F(ConfigFileTest, LoadReplacesALinkToNoRecordAndLeavesItsTargetAlone) {
  namespace fs = std::filesystem;
  // Keeps the target out of the game's directory, as a file that belongs to something else.
  TempDir outside;
  const LinkCase cases[] = {
      {"a user's short file", std::string("# my notes, 40 bytes long, not a record\n")},
      {"an empty file", std::string()},
      {"a dangling link", std::nullopt},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = outside.path() / "notes.txt";
    fs::remove(target);
    // Removes the name itself, even if it is a link, and does not follow it to the target.
    fs::remove(dir.path() / "VANTOR.CFG");
    if (c.target) outside.Write("notes.txt", *c.target);
    fs::create_symlink(target, dir.path() / "VANTOR.CFG");
    LoadConfig(false);
    EXPECT_FALSE(fs::is_symlink(dir.path() / "VANTOR.CFG"));
    EXPECT_EQ(FileBytes(), DefaultBytes());
    EXPECT_EQ(RecordBytes(Config), DefaultBytes());
    // A dangling link needs the opposite check: opening it for creation would make the target
    // appear, so the target must still be missing.
    if (c.target)
      EXPECT_EQ(outside.Read("notes.txt"), *c.target);
    else
      EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(dir.Exists("VANTOR.$$$"));
  }
}

TEST_F(ConfigFileTest, LoadReadsARecordThroughALinkAndSaveWritesThere) {
  namespace fs = std::filesystem;
  // The counterpart of the test above: a full record behind the link makes it a shared
  // configuration, which is read and written through the link.
  TempDir outside;
  const std::string stored = RandomBytes(139, 9);
  outside.Write("shared.cfg", stored);
  fs::create_symlink(outside.path() / "shared.cfg", dir.path() / "VANTOR.CFG");
  LoadConfig(false);
  EXPECT_EQ(RecordBytes(Config), stored);
  EXPECT_EQ(outside.Read("shared.cfg"), stored);
  Config.Normal.Skill = 3;
  ASSERT_TRUE(SaveConfig());
  EXPECT_TRUE(fs::is_symlink(dir.path() / "VANTOR.CFG"));
  EXPECT_EQ(outside.Read("shared.cfg"), RecordBytes(Config));
}

// A file size limit below the record stands for a full disk.
TEST_F(ConfigFileTest, AFailedSaveLeavesTheOldFileWholeAndNoScratchFile) {
  const std::string stored = RandomBytes(139, 9);
  dir.Write("VANTOR.CFG", stored);
  LoadConfig(false);
  Config.Normal.Skill = 5;
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  // Lowers just the soft limit, which can be raised again later. At most 100 of the 139 bytes fit
  // into a file.
  small.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved = SaveConfig();
  // Put back before the checks, because the limit holds for the whole process and would also cut
  // other files it writes.
  setrlimit(RLIMIT_FSIZE, &previous);
  EXPECT_FALSE(saved);
  // Still the bytes from before the load, so the failed write did not go into VANTOR.CFG itself.
  EXPECT_EQ(FileBytes(), stored);
  EXPECT_FALSE(dir.Exists("VANTOR.$$$"));
}

// Root can hand the new file to the old one's owner; nobody else's file changes hands.
TEST_F(ConfigFileTest, AReplacedFileKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to own a file of another user";
  const auto file = dir.Write("VANTOR.CFG", RandomBytes(139, 10));
  // The numbers need no accounts behind them. They only have to differ from those a file made by
  // root would get.
  ASSERT_EQ(chown(file.c_str(), 4321, 8765), 0);
  LoadConfig(false);
  ASSERT_TRUE(SaveConfig());
  struct stat after {};
  stat(file.c_str(), &after);
  EXPECT_EQ(after.st_uid, 4321u);
  EXPECT_EQ(after.st_gid, 8765u);
}

// A failed open or write leaves its result code behind only for the caller that reads it.
TEST_F(ConfigFileTest, LoadLeavesNoResultCodeForTheNextFileOperation) {
  // Five bytes are too few for a record, so the load goes through the failed read and the writing
  // of the defaults.
  dir.Write("VANTOR.CFG", "short");
  LoadConfig(false);
  EXPECT_EQ(dos::IoResult(), 0);
}

}  // namespace
