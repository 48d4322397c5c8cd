// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/name_lookup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/base/text_string.h"
#include "platform/drive/directory_listing.h"
#include "platform/drive/dos_name.h"
#include "platform/drive/drive_state.h"
#include "tests/platform/drive/drive_fixture.h"
#include "tests/support/birth_time.h"

namespace drive_tests {
namespace {

using platform::drive::DirectoryReads;
using platform::drive::FindEntry;

class NameLookupTest : public DriveTest {
 protected:
  // WADs of valid lower-case names, enough that trying a short name's spellings one by one
  // costs less than reading the directory.
  void AddWads(unsigned count, const std::string& under = "") const {
    for (unsigned n = 0; n < count; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "p%06u.wad", n);
      std::ofstream(dir_.path() / under / name) << "";
    }
  }
  std::string Dir(const std::string& under = "") const { return (dir_.path() / under).string(); }
};

struct LookupCase {
  const char* name;
  const char* found;  // host name, "" for none
  unsigned reads;     // of the directory, for this lookup
};

TEST_F(NameLookupTest, OnlyAnAliasReadsTheDirectory) {
  AddWads(4000);
  for (const char* name : {"DOOM.EXE", "DOOM_O.EXE", "doom2.wad", "Mixed.Wad", "eviternity.wad",
                           "chocolate-doom", "evit~1.wad"})
    Touch(name);
  const LookupCase cases[] = {
      {"DOOM.EXE", "DOOM.EXE", 0},
      {"doom.exe", "DOOM.EXE", 0},
      {"Doom_O.EXE", "DOOM_O.EXE", 0},
      {"Doom_O.COM", "", 0},
      {"DOOM.COM", "", 0},
      {"DOOM2.WAD", "doom2.wad", 0},
      {"MIXED.WAD", "Mixed.Wad", 0},
      {"mIxEd.wAd", "Mixed.Wad", 0},
      {"chocolate-doom", "chocolate-doom", 0},
      {"CHOCOLATE-DOOM", "", 0},
      {"EVIT~1.WAD", "evit~1.wad", 0},
      {"eviternity.wad", "eviternity.wad", 0},
      {"EVIT~ELQ.WAD", "eviternity.wad", 1},
      {"evit~elq.wad", "eviternity.wad", 0},  // the listing is kept while nothing changes
      {"EVIT~ZZZ.WAD", "", 0},
  };
  for (const LookupCase& c : cases) {
    unsigned before = DirectoryReads();
    platform::drive::Lookup found = FindEntry(Dir(), c.name);
    EXPECT_EQ(found.error, 0) << c.name;
    EXPECT_EQ(found.hostName.value_or(""), c.found) << c.name;
    EXPECT_EQ(DirectoryReads() - before, c.reads) << c.name;
  }
}

// A game directory of a few entries is read once for the spellings of DOOM.COM and Doom_O.COM
// that command.com looks for, instead of trying more than a hundred of them one by one.
TEST_F(NameLookupTest, AFewEntriesAreReadOnceInsteadOfSpelledOut) {
  for (const char* name : {"DOOM.EXE", "DOOM_O.EXE", "sample01.wad"}) Touch(name);
  const LookupCase cases[] = {
      {"DOOM.COM", "", 1},
      {"Doom_O.COM", "", 0},
      {"Doom_O.EXE", "DOOM_O.EXE", 0},
      {"SAMPLE01.WAD", "sample01.wad", 0},
  };
  for (const LookupCase& c : cases) {
    unsigned before = DirectoryReads();
    EXPECT_EQ(FindEntry(Dir(), c.name).hostName.value_or(""), c.found) << c.name;
    EXPECT_EQ(DirectoryReads() - before, c.reads) << c.name;
  }
}

// The looks at single spellings and the directory's listing settle a case clash alike, in a
// directory small enough to be read and in one where the spellings are tried one by one.
TEST_F(NameLookupTest, CaseClashesSettleAsTheDirectoryNamesThem) {
  struct Case {
    std::vector<std::string> hostNames;
    std::string keeper;
  };
  const Case cases[] = {
      {{"doom.wad", "DOOM.WAD", "Doom.wad"}, "DOOM.WAD"},
      {{"doom.wad", "Doom.wad", "dOOM.wad"}, "doom.wad"},
      {{"dOOM.wad", "Doom.wad", "doOM.wad"}, "Doom.wad"},
      {{"dOOm.WAD"}, "dOOm.WAD"},
  };
  for (unsigned wads : {0u, 4000u}) {
    for (const Case& c : cases) {
      testing_support::TempDir dir;
      for (const std::string& name : c.hostNames) dir.Write(name, "");
      for (unsigned n = 0; n < wads; ++n) dir.Write("p" + std::to_string(n) + ".wad", "");
      const std::string hostDir = dir.path().string();
      uint16_t error = 0;
      auto listing = platform::drive::ListDirectory(hostDir, error);
      ASSERT_NE(listing, nullptr);
      EXPECT_EQ(listing->FindByDosName("DOOM.WAD")->hostName, c.keeper);
      for (const char* spelling : {"DOOM.WAD", "DoOm.WaD"}) {
        platform::drive::ForgetDirectory(hostDir);
        EXPECT_EQ(FindEntry(hostDir, spelling).hostName.value_or(""), c.keeper)
            << wads << " " << c.keeper << " " << spelling;
      }
    }
  }
}

// Every spelling of the names of a directory, looked up with nothing kept, finds what the
// directory's listing finds: in a small directory, where a miss reads it, and among thousands
// of WADs, where a miss tries the other spellings one by one.
TEST_F(NameLookupTest, LooksAgreeWithTheListing) {
  const std::vector<std::string> layout = {
      "doom.wad", "Doom.WAD",  "dOOm.wad",  "DOOM~D1G.WAD", "eviternity.wad", "Eviternity.txt",
      "a~b.wad",  "mywad.wad", "MyWad.Wad", "MYWAD.WAD",    "Zeta.Wad",       "zETA.wad"};
  std::vector<std::string> spellings;
  for (const char* name : {"doom.wad", "mywad.wad", "a~b.wad", "zeta.wad"})
    for (unsigned mask = 0; mask < 256; ++mask) {
      std::string spelling = name;
      for (size_t i = 0, bit = 0; i < spelling.size(); ++i)
        if (spelling[i] >= 'a' && spelling[i] <= 'z' && (mask >> bit++ & 1u))
          spelling[i] = static_cast<char>(spelling[i] - 'a' + 'A');
      spellings.push_back(spelling);
    }
  for (unsigned wads : {0u, 4000u}) {
    testing_support::TempDir dir;
    for (const std::string& name : layout) dir.Write(name, "");
    for (unsigned n = 0; n < wads; ++n) dir.Write("p" + std::to_string(n) + ".wad", "");
    const std::string hostDir = dir.path().string();
    uint16_t error = 0;
    auto listing = platform::drive::ListDirectory(hostDir, error);
    ASSERT_NE(listing, nullptr);
    std::vector<std::string> names = spellings;
    for (const dos::DirectoryEntry& entry : listing->entries) {
      names.push_back(entry.dosName);
      names.push_back(LowerAscii(entry.dosName));
    }
    for (const std::string& name : names) {
      const dos::DirectoryEntry* expected = listing->Find(name);
      platform::drive::ForgetDirectory(hostDir);
      EXPECT_EQ(FindEntry(hostDir, name).hostName.value_or(""),
                expected != nullptr ? expected->hostName : "")
          << wads << " WADs: " << name;
    }
  }
}

TEST_F(NameLookupTest, AHundredThousandEntries) {
  AddWads(100000);
  Touch("DOOM.EXE");
  Touch("eviternity.wad");
  unsigned before = DirectoryReads();
  EXPECT_EQ(FindEntry(Dir(), "Doom.Exe").hostName.value_or(""), "DOOM.EXE");
  EXPECT_EQ(FindEntry(Dir(), "P099999.WAD").hostName.value_or(""), "p099999.wad");
  EXPECT_FALSE(FindEntry(Dir(), "Doom_O.Exe").hostName);
  EXPECT_EQ(DirectoryReads(), before);
  EXPECT_EQ(FindEntry(Dir(), "EVIT~ELQ.WAD").hostName.value_or(""), "eviternity.wad");
  EXPECT_EQ(DirectoryReads(), before + 1);
}

// A slot names eviternity.wad and its information file by their alias EVIT~ELQ; a newcomer
// that asks for the same alias, sorting before or after them, takes an alias of its own.
TEST_F(NameLookupTest, ASlotsAliasNeverMovesToANewcomer) {
  if (!testing_support::BirthTimeOf(Touch("probe")))
    GTEST_SKIP() << "the file system of " << dir_.path() << " keeps no birth times";
  for (const char* newcomer : {"evitaajfaf.wad", "eviternity z70423.wad"}) {
    testing_support::TempDir dir;
    dir.Write("eviternity.wad", "");
    dir.Write("eviternity.txt", "");
    ASSERT_TRUE(testing_support::WriteBornAfter(dir, newcomer, "eviternity.wad")) << newcomer;
    const std::string hostDir = dir.path().string();
    EXPECT_EQ(FindEntry(hostDir, "EVIT~ELQ.WAD").hostName.value_or(""), "eviternity.wad")
        << newcomer;
    EXPECT_EQ(FindEntry(hostDir, "evit~elq.txt").hostName.value_or(""), "eviternity.txt")
        << newcomer;
    const std::string alias = platform::drive::DosNameIn(hostDir, newcomer);
    EXPECT_NE(alias, "EVIT~ELQ.WAD") << newcomer;
    EXPECT_EQ(FindEntry(hostDir, alias).hostName.value_or(""), newcomer);
  }
}

// Entries arrive and leave all the while; the alias's own file stays, so every answer names it.
TEST_F(NameLookupTest, AnAliasAskedForWhileItsDirectoryChanges) {
  Touch("eviternity.wad");
  std::atomic<bool> done = false;
  std::thread churn([&] {
    for (unsigned n = 0; !done; ++n) {
      fs::path name = dir_.path() / ("eviternity copy " + std::to_string(n % 50) + ".wad");
      if (n % 100 < 50)
        std::ofstream(name) << "";
      else
        fs::remove(name);
    }
  });
  unsigned wrong = 0;
  for (int i = 0; i < 300; ++i)
    wrong += FindEntry(Dir(), "EVIT~ELQ.WAD").hostName.value_or("") != "eviternity.wad";
  done = true;
  churn.join();
  EXPECT_EQ(wrong, 0u);
}

TEST_F(NameLookupTest, DosNamesOfEntriesTable) {
  AddWads(4000);
  for (const char* name : {"GAMES", "games", "doom", "Mixed", "MIXED2", "mixed2", "My Games"})
    MakeDirectory(name);
  const LookupCase cases[] = {
      {"GAMES", "GAMES", 0},   {"doom", "DOOM", 0},         {"Mixed", "MIXED", 0},
      {"MIXED2", "MIXED2", 0}, {"My Games", "MY_G~CJ4", 1}, {"games", "GAME~OCC", 0},
  };
  for (const LookupCase& c : cases) {
    unsigned before = DirectoryReads();
    EXPECT_EQ(platform::drive::DosNameIn(Dir(), c.name), c.found) << c.name;
    EXPECT_EQ(DirectoryReads() - before, c.reads) << c.name;
  }
}

// A directory's DOS name under a large settled parent is kept for the next process (here: the
// same process with its snapshot forgotten), so the parent is read once, until it changes; a
// sibling then named as the alias takes it, and the directory's new alias is told.
TEST_F(NameLookupTest, AnAliasedDirectoryUnderALargeParentIsNamedOnce) {
  const std::string privateBase = Dir("private");
  MakeDirectory("private");
  setenv("TMPDIR", privateBase.c_str(), 1);
  platform::drive::SetDirectoryClock([] { return static_cast<int64_t>(time(nullptr)) + 3; });
  struct Restore {
    ~Restore() {
      unsetenv("TMPDIR");
      platform::drive::ResetDriveState();
    }
  } restore;
  AddWads(4000, "");
  for (const char* name : {"game-directory", "Ultimate Doom"}) MakeDirectory(name);
  struct Step {
    const char* name;
    const char* dosName;
    unsigned reads;
  };
  const Step steps[] = {
      {"game-directory", "GAME~OH1", 1},
      {"game-directory", "GAME~OH1", 0},
      {"Ultimate Doom", "ULTI~CIN", 1},
      {"Ultimate Doom", "ULTI~CIN", 0},
  };
  for (const Step& step : steps) {
    platform::drive::ForgetDirectory(Dir());
    const unsigned before = DirectoryReads();
    EXPECT_EQ(platform::drive::DosNameIn(Dir(), step.name), step.dosName) << step.name;
    EXPECT_EQ(DirectoryReads() - before, step.reads) << step.name;
  }
  Touch("GAME~OH1");
  platform::drive::ForgetDirectory(Dir());
  const std::string moved = platform::drive::DosNameIn(Dir(), "game-directory");
  EXPECT_NE(moved, "GAME~OH1");
  EXPECT_EQ(FindEntry(Dir(), moved).hostName.value_or(""), "game-directory");
}

}  // namespace
}  // namespace drive_tests
