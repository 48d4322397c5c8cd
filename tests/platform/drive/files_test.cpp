// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dos_exec.h"
#include "platform/dos_files.h"
#include "tests/platform/drive/drive_fixture.h"

namespace drive_tests {
namespace {

// Checks opening, creating, reading and writing files through the DOS calls, mostly by the code
// that dos::IoResult gives after a step. The helpers open a name in one of three ways, take the
// code and close the file again, so one test can try many names. Other tests keep a dos::File open
// to follow its position and contents, or start a child program to see what it inherits and how
// limits are reported.
class FilesTest : public DriveTest {
 protected:
  using OpenFunction = void (*)(dos::File&, const Text&, uint16_t);
  // Takes the code straight after opening, before Close could affect it, and closes only what was
  // opened. A successful Rewrite still leaves its file behind in the directory.
  static uint16_t OpenCode(OpenFunction open, const std::string& name) {
    dos::File file;
    open(file, ToText(name), 1);
    uint16_t code = dos::IoResult();
    if (code == 0) dos::Close(file);
    return code;
  }
  uint16_t ResetCode(const std::string& name) { return OpenCode(dos::Reset, name); }
  uint16_t ReadingCode(const std::string& name) { return OpenCode(dos::ResetForReading, name); }
  uint16_t RewriteCode(const std::string& name) { return OpenCode(dos::Rewrite, name); }
};

TEST_F(FilesTest, ResetFindsEntriesByDosNameHostNameAndPath) {
  Touch("eviternity.txt", "info");
  Touch("mywad.wad", "wad");
  MakeDirectory("Sub Dir");
  Touch("Sub Dir/inner.txt", "inner");
  std::string host = dir_.path().string();
  // One file is reached by alias, by host name and in mixed case, with either kind of slash and
  // through "." and "..".
  const char* names[] = {"EVIT~ELQ.TXT",           "eviternity.txt",     "MyWad.Wad",
                         "SUB_~2HA\\INNER.TXT",    "sub_~2ha/inner.txt", ".\\MYWAD.WAD",
                         "SUB_~2HA\\..\\MYWAD.WAD"};
  for (const char* name : names) EXPECT_EQ(ResetCode(name), 0) << name;
  EXPECT_EQ(ResetCode(host + "/Sub Dir/inner.txt"), 0);
  EXPECT_EQ(ResetCode(ToString(dos::CurrentDirectory()) + "\\MYWAD.WAD"), 0);
}

TEST_F(FilesTest, ResultCodesOfOpening) {
  Touch("locked.cfg", "x");
  SetMode("locked.cfg", fs::perms::owner_read);
  Touch("secret.cfg", "x");
  SetMode("secret.cfg", fs::perms::owner_write);
  MakeDirectory("sub");
  struct Case {
    const char* name;
    uint16_t reset, reading, rewrite;
  };
  // Reset wants to read and write, so the read-only LOCKED.CFG gives 5 there but opens with
  // ResetForReading. Code 3 stands for a path that leads nowhere: a missing directory, another
  // drive, or a file used as a directory. A wildcard name is merely not found when opening, but
  // cannot be created.
  const Case cases[] = {
      {"MISSING.CFG", 2, 2, 0}, {"NOWHERE\\X.CFG", 3, 3, 3},
      {"LOCKED.CFG", 5, 0, 5},  {"SECRET.CFG", 5, 5, 5},
      {"SUB", 5, 5, 5},         {"D:\\X.CFG", 3, 3, 3},
      {"NEW*.CFG", 2, 2, 3},    {"LOCKED.CFG\\X", 3, 3, 3},
  };
  // Rewrite goes last because it creates MISSING.CFG, which the other two must find missing.
  for (const Case& c : cases) {
    EXPECT_EQ(ResetCode(c.name), c.reset) << "Reset " << c.name;
    EXPECT_EQ(ReadingCode(c.name), c.reading) << "ResetForReading " << c.name;
    EXPECT_EQ(RewriteCode(c.name), c.rewrite) << "Rewrite " << c.name;
  }
  dos::File file;
  dos::ResetForReading(file, "LOCKED.CFG", 1);
  EXPECT_EQ(dos::BlockWrite(file, "y", 1), 0) << "a file opened for reading takes no writes";
  EXPECT_NE(dos::IoResult(), 0);
  dos::Close(file);
  EXPECT_EQ(dir_.Read("locked.cfg"), "x");
}

// A directory whose owner may not list it hides its names: nothing in it is found, made or
// reached, by the owner's bits also for root, whom the host would let in. Beside a missing
// directory and one that can be read, the three answers stay apart.
TEST_F(FilesTest, ResultCodesInADirectoryThatCannotBeListed) {
  MakeDirectory("open/sub");
  Touch("open/a.cfg", "x");
  MakeDirectory("closed/sub");
  Touch("closed/a.cfg", "x");
  ModeRestorer closed(dir_.path() / "closed", fs::perms::owner_write | fs::perms::owner_exec);
  struct Case {
    const char* name;
    uint16_t reset, rewrite, find;
  };
  // FindFirst answers 18 where a readable directory has no match, while Reset answers 2 for the
  // same name. In the closed directory existing and missing names both give 5, so the code does
  // not tell which of them exist.
  const Case cases[] = {
      {"OPEN\\A.CFG", 0, 0, 0},          {"OPEN\\NONE.CFG", 2, 0, 18},
      {"OPEN\\SUB\\NONE.CFG", 2, 0, 18}, {"CLOSED\\A.CFG", 5, 5, 5},
      {"CLOSED\\NONE.CFG", 5, 5, 5},     {"CLOSED\\*.*", 5, 5, 5},
      {"CLOSED\\SUB\\A.CFG", 5, 5, 5},   {"NOWHERE\\A.CFG", 3, 3, 3},
      {"OPEN\\A.CFG\\X.CFG", 3, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResetCode(c.name), c.reset) << "Reset";
    dos::SearchRec rec;
    dos::FindFirst(ToText(c.name), dos::kAnyFile, rec);
    EXPECT_EQ(dos::DosError(), c.find) << "FindFirst";
    // Comes after the search, which would otherwise find the OPEN\NONE.CFG made here.
    EXPECT_EQ(RewriteCode(c.name), c.rewrite) << "Rewrite";
  }
}

TEST_F(FilesTest, CreatingInADirectoryWithoutOwnerWriteBitIsDenied) {
  MakeDirectory("ro");
  // Reading and passing through stay allowed, so the 5 comes from the missing write bit alone.
  ModeRestorer readOnly(dir_.path() / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(RewriteCode("RO\\NEW.CFG"), 5);
  EXPECT_FALSE(dir_.Exists("ro/NEW.CFG"));
}

TEST_F(FilesTest, ANewFileTakesTheNameAsWritten) {
  EXPECT_EQ(RewriteCode("vantorB.bat"), 0);
  EXPECT_EQ(RewriteCode("VANTOR.CFG"), 0);
  EXPECT_TRUE(dir_.Exists("vantorB.bat"));
  EXPECT_TRUE(dir_.Exists("VANTOR.CFG"));
  // Another letter case must find the file just made under its mixed-case name.
  EXPECT_EQ(ResetCode("VANTORB.BAT"), 0);
  EXPECT_EQ(RewriteCode("VANTORB.BAT"), 0);  // the same file again, not a second one
  EXPECT_FALSE(dir_.Exists("VANTORB.BAT"));
}

TEST_F(FilesTest, ResetKeepsTheContentsAndRewriteEmptiesThem) {
  Touch("vantor.cfg", "0123456789");
  dos::File file;
  dos::Reset(file, "VANTOR.CFG", 1);
  ASSERT_EQ(dos::IoResult(), 0);
  EXPECT_EQ(dos::FileSize(file), 10);
  dos::Close(file);
  dos::Rewrite(file, "VANTOR.CFG", 1);
  ASSERT_EQ(dos::IoResult(), 0);
  EXPECT_EQ(dos::FileSize(file), 0);
  dos::Close(file);
}

TEST_F(FilesTest, RecordsSeekReadAndWrite) {
  dos::File file;
  // Positions and counts below are in records of 4 bytes, so the 12 bytes written make 3 records.
  dos::Rewrite(file, "RECORDS.DAT", 4);
  ASSERT_EQ(dos::IoResult(), 0);
  EXPECT_EQ(dos::BlockWrite(file, "AAAABBBBCCCC", 3), 3);
  EXPECT_EQ(dos::IoResult(), 0);
  EXPECT_EQ(dos::FileSize(file), 3);
  dos::Seek(file, 1);
  EXPECT_EQ(dos::FilePos(file), 1);
  char record[4];
  dos::ReadRecord(file, record);
  EXPECT_EQ(dos::IoResult(), 0);
  EXPECT_EQ(std::string(record, 4), "BBBB");
  // Reading record 1 moved the position to 2, so this replaces CCCC. The position is then 3, the
  // end of the file, and the next read gives 100.
  dos::WriteRecord(file, "DDDD");
  EXPECT_EQ(dos::IoResult(), 0);
  dos::ReadRecord(file, record);
  EXPECT_EQ(dos::IoResult(), 100);
  dos::Seek(file, 0);
  // Zeroed and longer than the 12 bytes that can be read, so the text compared below is
  // terminated.
  char all[16] = {};
  EXPECT_EQ(dos::BlockRead(file, all, 4), 3);  // a short block read is no error
  EXPECT_EQ(dos::IoResult(), 0);
  EXPECT_EQ(std::string(all), "AAAABBBBDDDD");
  dos::Seek(file, -1);
  EXPECT_EQ(dos::IoResult(), 131);
  dos::Close(file);
  // The file is closed by now, which gives 103 rather than the 100 of a read at the end.
  dos::ReadRecord(file, record);
  EXPECT_EQ(dos::IoResult(), 103);
}

TEST_F(FilesTest, ReadingAFileShorterThanARecordFails) {
  Touch("vantor.cfg", "short");
  dos::File file;
  // The file has 5 bytes and a record 139, so even the first record is incomplete and ReadRecord
  // reports 100.
  dos::Reset(file, "VANTOR.CFG", 139);
  ASSERT_EQ(dos::IoResult(), 0);
  uint8_t record[139];
  dos::ReadRecord(file, record);
  EXPECT_EQ(dos::IoResult(), 100);
  dos::Close(file);
}

TEST_F(FilesTest, RewriteThroughADanglingLinkCreatesNothingElsewhere) {
  fs::create_symlink(dir_.path() / "target.cfg", dir_.path() / "link.cfg");
  // The link exists but its target does not: creating through it is denied, while opening finds no
  // file.
  EXPECT_EQ(RewriteCode("LINK.CFG"), 5);
  EXPECT_FALSE(dir_.Exists("target.cfg"));
  EXPECT_EQ(ResetCode("LINK.CFG"), 2);
}

TEST_F(FilesTest, ANameWithANulByteNamesNoFile) {
  Touch("a");
  Text name = "A";
  // The name is A, a zero byte and B. Cut at the zero byte it would match the file "a", so it has
  // to be refused as a whole.
  name.Append(0).Append('B');
  EXPECT_EQ(RewriteCode(ToString(name)), 3);
  EXPECT_EQ(dir_.Read("a"), "");
  EXPECT_FALSE(dir_.Exists("A"));
}

TEST_F(FilesTest, APathLongerThanTheHostAllowsIsAResultCode) {
  std::string longName(250, 'x');
  // The two parts and the separator make 501 characters; the failure has to come back as a code,
  // not as an exception.
  EXPECT_EQ(RewriteCode(longName + "\\" + longName), 3);
}

TEST_F(FilesTest, OpenFilesAreNotInheritedByChildren) {
  Touch("held.dat", "x");
  dos::File file;
  dos::Reset(file, "HELD.DAT", 1);
  ASSERT_EQ(dos::IoResult(), 0);
  // readlink succeeds only when the child holds the descriptor.
  dos::Exec("/usr/bin/readlink", ToText(" /proc/self/fd/" + std::to_string(file.handle)));
  // Code 0 says that readlink was started; its exit code 1 then says that the descriptor number,
  // still open here, meant nothing in the child.
  EXPECT_EQ(dos::DosError(), 0);
  EXPECT_EQ(dos::DosExitCode(), 1);
  dos::Close(file);
}

TEST_F(FilesTest, AWritePastTheFileSizeLimitIsDiskFullNotDeath) {
  std::string probe = std::string(VANTOR_BIN_DIR) + "/drive_write_probe";
  // The limit of 1000 bytes is below the 4096 to be written. Linux by default ends a process that
  // writes past it with a signal, so exit code 101 shows that the probe lived to report the
  // failure.
  dos::Exec("/usr/bin/prlimit", ToText(" --fsize=1000 " + probe + " BIG.DAT 4096"));
  ASSERT_EQ(dos::DosError(), 0);
  EXPECT_EQ(dos::DosExitCode(), 101);
  // The same write under a limit that leaves room, to show that the limit alone caused the
  // failure.
  dos::Exec("/usr/bin/prlimit", ToText(" --fsize=100000 " + probe + " BIG.DAT 4096"));
  EXPECT_EQ(dos::DosExitCode(), 0);
  EXPECT_EQ(dir_.Read("BIG.DAT").size(), 4096u);
}

}  // namespace
}  // namespace drive_tests
