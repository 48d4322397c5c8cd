// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>

#include "platform/dos_files.h"
#include "platform/dos_find.h"
#include "platform/drive/directory_listing.h"
#include "platform/drive/drive_state.h"
#include "tests/platform/drive/drive_fixture.h"

namespace drive_tests {
namespace {

using Names = std::vector<std::string>;

// Fills a real host directory through the fixture and searches it as a DOS program would, with
// FindFirst and FindNext on a search record and DosError after each call. FindAll gives the names
// of one whole search, so most tests compare a list. The later tests look at what the drive keeps
// between searches: DirectoryReads tells whether a search went to the host or was answered from a
// snapshot, and the two /proc counters tell which watches and descriptors stay open. Those counts
// belong to the whole process, so a test takes one beforehand and checks the difference, or resets
// the drive first.
class FindTest : public DriveTest {};

TEST_F(FindTest, ListsDosNamesInByteOrderAfterDotEntries) {
  Touch("zeta.wad");
  Touch("Alpha.wad");
  Touch("eviternity.wad");
  Touch("eviternity.txt");
  // Ten letters do not fit a DOS name, so both eviternity files get the alias EVIT~ELQ, and the
  // extension alone decides their order: TXT before WAD.
  EXPECT_EQ(FindAll("*.*", dos::kAnyFile),
            (Names{".", "..", "ALPHA.WAD", "EVIT~ELQ.TXT", "EVIT~ELQ.WAD", "ZETA.WAD"}));
  // The dot entries have no extension, so "*.WAD" leaves them out although the mask admits
  // directories.
  EXPECT_EQ(FindAll("*.WAD", dos::kAnyFile), (Names{"ALPHA.WAD", "EVIT~ELQ.WAD", "ZETA.WAD"}));
}

TEST_F(FindTest, AttributeMaskTable) {
  Touch("plain.txt");
  Touch("locked.txt");
  SetMode("locked.txt", fs::perms::owner_read);
  Touch(".hidden");
  MakeDirectory("sub");
  struct Case {
    uint8_t mask;
    Names expected;
  };
  // The mask widens a search and never narrows it: plain and read-only files come with every mask,
  // even 0. The hidden bit adds the dot file, and the directory bit adds SUB together with "." and
  // "..". Read-only, archive and volume label bits add nothing here.
  const Case cases[] = {
      {0, {"LOCKED.TXT", "PLAIN.TXT"}},
      {dos::kReadOnly | dos::kArchive, {"LOCKED.TXT", "PLAIN.TXT"}},
      {dos::kHidden, {"HIDD~OFT", "LOCKED.TXT", "PLAIN.TXT"}},
      {dos::kDirectory, {".", "..", "LOCKED.TXT", "PLAIN.TXT", "SUB"}},
      {dos::kVolumeLabel, {"LOCKED.TXT", "PLAIN.TXT"}},
      {dos::kAnyFile, {".", "..", "HIDD~OFT", "LOCKED.TXT", "PLAIN.TXT", "SUB"}},
  };
  // The braces turn the mask into an int, since a uint8_t would be printed as a character.
  for (const Case& c : cases) EXPECT_EQ(FindAll("*", c.mask), c.expected) << int{c.mask};
}

TEST_F(FindTest, GivesAttributesAndSizes) {
  Touch("data.bin", std::string(1234, 'x'));
  Touch("locked.txt", "abc");
  SetMode("locked.txt", fs::perms::owner_read);
  MakeDirectory("sub");
  Touch("sub/inner.txt", "12345");
  struct Case {
    const char* pattern;
    uint8_t attr;
    int32_t size;
  };
  // The patterns also cover a lower-case name and a backslash path. SUB has size 0 although it
  // holds a file of 5 bytes.
  const Case cases[] = {
      {"DATA.BIN", dos::kArchive, 1234},
      {"locked.txt", dos::kArchive | dos::kReadOnly, 3},
      {"SUB", dos::kDirectory, 0},
      {"sub\\inner.txt", dos::kArchive, 5},
  };
  for (const Case& c : cases) {
    dos::SearchRec rec;
    dos::FindFirst(c.pattern, dos::kAnyFile, rec);
    // Stops the test on a failed search, as the record's fields would then say nothing about the
    // entry.
    ASSERT_EQ(dos::DosError(), 0) << c.pattern;
    EXPECT_EQ(rec.attr, c.attr) << c.pattern;
    EXPECT_EQ(rec.size, c.size) << c.pattern;
  }
}

TEST_F(FindTest, SkipsDanglingSymbolicLinks) {
  Touch("real.wad");
  // Nothing creates gone.wad, so the link matches the pattern by name but leads to no file.
  fs::create_symlink(dir_.path() / "gone.wad", dir_.path() / "link.wad");
  EXPECT_EQ(FindAll("*.WAD", dos::kAnyFile), (Names{"REAL.WAD"}));
}

TEST_F(FindTest, RootHasNoDotEntries) {
  Names root = FindAll("C:\\*.*", dos::kDirectory);
  // front() of an empty vector is undefined, so this check has to stop the test. Looking at the
  // first name is enough because dot entries come before all others.
  ASSERT_FALSE(root.empty());
  EXPECT_NE(root.front(), ".");
  EXPECT_NE(root.front(), "..");
}

TEST_F(FindTest, ErrorCodes) {
  Touch("one.wad");
  MakeDirectory("locked");
  // Without the read bit the directory can be entered but not listed, which must give 5 and not
  // the 3 of a missing path.
  ModeRestorer locked(dir_.path() / "locked", fs::perms::owner_write | fs::perms::owner_exec);
  struct Case {
    const char* pattern;
    uint16_t error;
  };
  // 18 means that the directory was searched and nothing matched. 3 means that the path leads to
  // no directory: a missing name, a file used as a directory, or a drive that is not there.
  const Case cases[] = {
      {"*.TXT", 18}, {"NOWHERE\\*.*", 3}, {"ONE.WAD\\*.*", 3}, {"locked\\*.*", 5}, {"D:\\*.*", 3},
  };
  for (const Case& c : cases) {
    dos::SearchRec rec;
    dos::FindFirst(c.pattern, dos::kAnyFile, rec);
    EXPECT_EQ(dos::DosError(), c.error) << c.pattern;
  }
  dos::SearchRec rec;
  dos::FindFirst("*.WAD", 0, rec);
  ASSERT_EQ(dos::DosError(), 0);
  // The only match is used up, so this gives 18, and asking once more gives 18 again instead of
  // starting over.
  dos::FindNext(rec);
  EXPECT_EQ(dos::DosError(), 18);
  dos::FindNext(rec);
  EXPECT_EQ(dos::DosError(), 18);
}

TEST_F(FindTest, SeesEntriesThatArriveAfterASearch) {
  Touch("first.wad");
  EXPECT_EQ(FindAll("*.WAD", 0), (Names{"FIRST.WAD"}));
  Touch("second.wad");
  EXPECT_EQ(FindAll("*.WAD", 0), (Names{"FIRST.WAD", "SECOND.WAD"}));
}

// The directory watches this process holds, as the kernel lists them.
size_t KernelWatches() {
  size_t count = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fdinfo")) {
    std::ifstream info(entry.path());
    // The kernel writes one line with this prefix for each watch of an inotify descriptor, and
    // other descriptors have none. rfind from position 0 tests the start of the line alone, and
    // its result adds 0 or 1.
    for (std::string line; std::getline(info, line);) count += line.rfind("inotify wd:", 0) == 0;
  }
  return count;
}

// The drive's clock runs past the settling time, so the directory is kept as a snapshot and
// only its times tell a change; each change is stamped a second of its own, as a change a tick
// later would be.
TEST_F(FindTest, ASettledDirectoryIsReadAgainWhenItChanges) {
  platform::drive::SetDirectoryClock([] { return static_cast<int64_t>(time(nullptr)) + 3; });
  // Being a destructor, this puts the host's clock back however the test is left, so later tests
  // do not run with the shifted one.
  struct ClockBack {
    ~ClockBack() { platform::drive::ResetDriveState(); }
  } clockBack;
  struct Step {
    const char* what;
    void (*change)(const fs::path&);
    Names expected;
  };
  const Step steps[] = {
      {"first", [](const fs::path& d) { std::ofstream(d / "first.wad") << ""; }, {"FIRST.WAD"}},
      {"arrives",
       [](const fs::path& d) { std::ofstream(d / "second.wad") << ""; },
       {"FIRST.WAD", "SECOND.WAD"}},
      {"leaves", [](const fs::path& d) { fs::remove(d / "first.wad"); }, {"SECOND.WAD"}},
  };
  auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(1);
  const size_t watchesBefore = KernelWatches();
  for (const Step& step : steps) {
    step.change(dir_.path());
    // Has to follow the change, which itself stamps the directory with the present time. The steps
    // get an hour ago plus 1, 2 and 3 seconds, so no two stamps are equal.
    fs::last_write_time(dir_.path(), stamp += std::chrono::seconds(1));
    const unsigned before = platform::drive::DirectoryReads();
    EXPECT_EQ(FindAll("*.WAD", 0), step.expected) << step.what;
    EXPECT_EQ(FindAll("*.WAD", 0), step.expected) << step.what;  // from the snapshot
    // Two searches, one read: the first sees the new stamp and reads, the second finds the stamp
    // unchanged.
    EXPECT_EQ(platform::drive::DirectoryReads(), before + 1) << step.what;
    EXPECT_EQ(KernelWatches(), watchesBefore) << step.what;  // kept by its times alone
  }
}

// A reset is the drive as at program start: no snapshot, no watch, no result waiting, the host's
// clock, so the next search reads the directory afresh.
TEST_F(FindTest, AResetForgetsSnapshotsWatchesAndWaitingResults) {
  Touch("first.wad");
  EXPECT_EQ(FindAll("*.WAD", 0), (Names{"FIRST.WAD"}));
  EXPECT_GT(KernelWatches(), 0u) << "a directory read just after its change is watched";
  dos::SearchRec rec;
  // This failed search and the failed open below leave an error each. Neither is asked for before
  // the reset, so the zeros afterwards are the reset's doing.
  dos::FindFirst("NOSUCH\\*.*", dos::kAnyFile, rec);
  dos::File missing;
  dos::Reset(missing, "MISSING.TXT", 1);
  platform::drive::ResetDriveState();
  EXPECT_EQ(dos::IoResult(), 0);
  EXPECT_EQ(dos::DosError(), 0);
  EXPECT_EQ(KernelWatches(), 0u);
  // The counter itself starts again at 0, which is why the search below is checked against 1 and
  // not against a difference.
  EXPECT_EQ(platform::drive::DirectoryReads(), 0u);
  EXPECT_EQ(FindAll("*.WAD", 0), (Names{"FIRST.WAD"}));
  EXPECT_EQ(platform::drive::DirectoryReads(), 1u);
}

// Within the file system's clock tick of a change the directory's times cannot tell the next
// change, so the kernel's notices do: the directory is read once while nothing changes, and
// again as soon as an entry arrives, leaves or is renamed.
TEST_F(FindTest, AJustChangedDirectoryIsReadOnceUntilItChangesAgain) {
  Touch("first.wad");
  const unsigned before = platform::drive::DirectoryReads();
  EXPECT_EQ(FindAll("*.WAD", 0), (Names{"FIRST.WAD"}));
  EXPECT_EQ(FindAll("*.WAD", 0), (Names{"FIRST.WAD"}));
  EXPECT_EQ(platform::drive::DirectoryReads(), before + 1);
  struct Step {
    const char* what;
    void (*change)(const fs::path&);
    Names expected;
  };
  const Step steps[] = {
      {"arrives",
       [](const fs::path& d) { std::ofstream(d / "second.wad") << ""; },
       {"FIRST.WAD", "SECOND.WAD"}},
      {"renamed",
       [](const fs::path& d) { fs::rename(d / "first.wad", d / "third.wad"); },
       {"SECOND.WAD", "THIRD.WAD"}},
      {"leaves", [](const fs::path& d) { fs::remove(d / "second.wad"); }, {"THIRD.WAD"}},
  };
  for (const Step& step : steps) {
    step.change(dir_.path());
    EXPECT_EQ(FindAll("*.WAD", 0), step.expected) << step.what;
    EXPECT_EQ(FindAll("*.WAD", 0), step.expected) << step.what;
  }
  // Eight searches cost four reads: one for the first pair and one for each of the three steps,
  // whose second search must be answered without reading.
  EXPECT_EQ(platform::drive::DirectoryReads(), before + 1 + std::size(steps));
}

TEST_F(FindTest, ASearchKeepsItsSnapshotWhileTheDirectoryChanges) {
  Touch("a.wad");
  Touch("b.wad");
  dos::SearchRec rec;
  dos::FindFirst("*.WAD", 0, rec);
  ASSERT_EQ(ToString(rec.name), "A.WAD");
  // Matches the pattern but arrives after FindFirst has fixed the list, so the search goes from
  // B.WAD straight to 18.
  Touch("c.wad");
  dos::FindNext(rec);
  EXPECT_EQ(ToString(rec.name), "B.WAD");
  dos::FindNext(rec);
  EXPECT_EQ(dos::DosError(), 18);
}

// The iterator's own descriptor is open while it counts and is included each time, so only the
// difference between two calls has a meaning.
size_t OpenDescriptors() {
  size_t count = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) count += entry.exists() ? 1 : 0;
  return count;
}

TEST_F(FindTest, NoDescriptorOutlivesASearchEndedOrAbandoned) {
  Touch("a.wad");
  Touch("b.wad");
  FindAll("*.WAD", 0);  // opens the drive's one watch on directories, kept for the process
  const size_t before = OpenDescriptors();
  {
    // Leaves its scope with B.WAD still to come, so the record's destruction has to release what
    // the search holds.
    dos::SearchRec abandoned;
    dos::FindFirst("*.WAD", 0, abandoned);
    ASSERT_EQ(ToString(abandoned.name), "A.WAD");
  }
  EXPECT_EQ(OpenDescriptors(), before);
  dos::SearchRec finished;
  // Runs until DosError is 18. The record is still alive at the check below, so reaching the end
  // must release the descriptor by itself.
  for (dos::FindFirst("*.WAD", 0, finished); dos::DosError() == 0;) dos::FindNext(finished);
  EXPECT_EQ(OpenDescriptors(), before);
  dos::SearchRec restarted;
  dos::FindFirst("*.WAD", 0, restarted);
  // Starting again on a record in use must drop the first search. One unfinished search holds one
  // descriptor, hence before + 1; a leak would give before + 2.
  dos::FindFirst("*.WAD", 0, restarted);
  EXPECT_EQ(OpenDescriptors(), before + 1);
}

TEST_F(FindTest, TwentyThousandEntriesSharingAPrefixAllComeOnce) {
  for (int i = 0; i < 20000; ++i) Touch("same prefix " + std::to_string(i) + ".wad");
  Names names = FindAll("*.WAD", 0);
  // Each of these long names needs an alias. If two files shared one, or a file were missing, the
  // set would hold fewer than 20000 names.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 20000u);
}

TEST_F(FindTest, HostNamesWithSpacesQuotesAndControlsGetSafeNames) {
  Touch("with space.wad");
  Touch("quo\"te.wad");
  // ESC [2J clears a terminal, so such a name must not reach the screen as it stands. The hex
  // escape ends at the bracket, which is no hex digit.
  Touch("esc\x1b[2J.wad");
  for (const std::string& name : FindAll("*.WAD", 0)) {
    // Admits 33 to 126, which shuts out the space, control codes, DEL and bytes above 127, whether
    // char is signed or not.
    for (char c : name) EXPECT_TRUE(c > 32 && c < 127) << name;
  }
}

}  // namespace
}  // namespace drive_tests
