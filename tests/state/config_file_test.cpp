#include "state/config_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "platform/dos_files.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "state/game_state.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ScopedCurrentDirectory;
using testing_support::TempDir;

std::string RecordBytes(const ConfigRecord& record) {
  uint8_t bytes[kConfigRecordSize];
  EncodeConfigRecord(record, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), kConfigRecordSize);
}

std::string DefaultBytes() {
  ConfigRecord defaults;
  ConfigDefaults(defaults);
  return RecordBytes(defaults);
}

std::string RandomBytes(unsigned count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

class ConfigFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameDirectory = dos::CurrentDirectory();
    GameDirectory.Append('\\');
    Config = ConfigRecord{};
  }
  std::string FileBytes() const { return dir.Read("VANTOR.CFG"); }

  TempDir dir;
  ScopedCurrentDirectory inside{dir.path()};
};

struct LoadCase {
  const char* name;
  std::optional<std::string> stored;  // none: no file
  std::string recordAfterLoad;        // the 139 bytes of Config after LoadConfig
  std::string fileAfterLoad;
};

TEST_F(ConfigFileTest, LoadTakesARecordOrWritesTheDefaults) {
  const std::string random139 = RandomBytes(139, 1);
  const std::string random200 = RandomBytes(200, 2);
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
  Config.Normal.Skill = 4;
  Config.NetEntries[4].ComPort = 3;
  ASSERT_TRUE(SaveConfig());
  EXPECT_EQ(FileBytes(), RecordBytes(Config) + stored.substr(139));
}

TEST_F(ConfigFileTest, SaveCreatesAFileThatWentAway) {
  LoadConfig(false);
  std::filesystem::remove(dir.path() / "VANTOR.CFG");
  Config.Colours.ListBack = 2;
  ASSERT_TRUE(SaveConfig());
  EXPECT_EQ(FileBytes(), RecordBytes(Config));
}

TEST_F(ConfigFileTest, ReadOnlyFileGivesTheDefaultsAndSaveSaysItFailed) {
  const std::string stored = RandomBytes(139, 6);
  auto file = dir.Write("VANTOR.CFG", stored);
  std::filesystem::permissions(
      file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  LoadConfig(false);
  EXPECT_EQ(RecordBytes(Config), DefaultBytes());
  EXPECT_FALSE(SaveConfig());
  EXPECT_EQ(FileBytes(), stored);
}

// A failed open or write leaves its result code behind only for the caller that reads it.
TEST_F(ConfigFileTest, LoadLeavesNoResultCodeForTheNextFileOperation) {
  dir.Write("VANTOR.CFG", "short");
  LoadConfig(false);
  EXPECT_EQ(dos::IoResult(), 0);
}

}  // namespace
