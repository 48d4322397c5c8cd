// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dosbox/dos_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "platform/drive/directory_listing.h"
#include "platform/drive/dos_name.h"
#include "platform/drive/host_path.h"
#include "tests/support/temp_dir.h"

namespace dosbox_tests {
namespace {

namespace fs = std::filesystem;
using platform::dosbox::DosCommand;
using platform::dosbox::MakeDosCommand;

// Checks how MakeDosCommand turns a host program, a command tail and a current directory into what
// DOSBox is to run. The fixture writes a game directory and enters it, and Make passes a tail
// through for a program there. The tests then read the result: the program's DOS path, the
// rewritten tail, the host files to link on D:, the serial line and the count of dropped words, or
// else a refusal. Files have to be written before Make or DosName is called, since both look at
// the directory as it is then.
class DosCommandTest : public ::testing::Test {
 protected:
  DosCommandTest() : cwd_(game_) {
    dir_.Write("game/ATTACK.WAD", "");
    dir_.Write("game/lowfeet.wad", "");
    dir_.Write("game/eviternity-demo.wad", "");
    dir_.Write("game/Sub/inner.wad", "");
    dir_.Write("outside.wad", "");
  }

  DosCommand Make(const std::string& tail, const std::string& program = "PROBE.COM") const {
    return MakeDosCommand((game_ / program).string(), ToText(tail), game_.string());
  }
  // Our DOS name of a host entry, whatever rule makes the aliases.
  static std::string DosName(const fs::path& dir, const std::string& hostName) {
    uint16_t error = 0;
    auto listing = platform::drive::ListDirectory(dir.string(), error);
    // Neither result is checked before use, so the directory and the entry have to exist.
    return listing->FindByHostName(hostName)->dosName;
  }
  std::string GameDosPath() const { return platform::drive::DosPathOf(game_.string()); }

  testing_support::TempDir dir_;
  // This write also creates the game directory. The order of the three members matters: each is
  // built from the one above it.
  fs::path game_ = dir_.Write("game/PROBE.COM", "").parent_path();
  testing_support::ScopedCurrentDirectory cwd_;
};

TEST_F(DosCommandTest, NamesThatDosBoxWouldNameOtherwiseGoThroughLinksOnD) {
  std::string evit = DosName(game_, "eviternity-demo.wad");
  // Apart from letter case the two short names are DOS names already and stay bare; only the long
  // one needs a link. Runs of spaces shrink to one.
  DosCommand command = Make("  -file " + evit + "   ATTACK.WAD LOWFEET.WAD -SkiLL 4");
  ASSERT_EQ(command.refusal, "");
  EXPECT_EQ(command.program, "C:\\PROBE.COM");
  EXPECT_EQ(command.tail, " -file D:\\" + evit + " ATTACK.WAD LOWFEET.WAD -SkiLL 4");
  ASSERT_EQ(command.links.size(), 1u);
  EXPECT_EQ(command.links.at(evit), (game_ / "eviternity-demo.wad").string());
  EXPECT_EQ(command.serialLine, "");
}

TEST_F(DosCommandTest, NamesDifferingOnlyInLetterCaseAreBothLinked) {
  dir_.Write("game/doom.wad", "");
  dir_.Write("game/DOOM.WAD", "");
  // Both files would be DOOM.WAD in DOS, so the listing has to give the small-letter one an alias
  // of its own, or the two links would share a key.
  std::string lower = DosName(game_, "doom.wad");
  DosCommand command = Make(" DOOM.WAD " + lower);
  EXPECT_EQ(command.tail, " D:\\DOOM.WAD D:\\" + lower);
  EXPECT_EQ(command.links.at("DOOM.WAD"), (game_ / "DOOM.WAD").string());
  EXPECT_EQ(command.links.at(lower), (game_ / "doom.wad").string());
}

// DOSBox opens a device for a device's name whatever its extension, and may take a name of its
// own short form for a long sibling: such files go through D:, a device's under our alias.
TEST_F(DosCommandTest, DeviceNamesAndDosBoxShortNameFormsGoThroughLinksOnD) {
  dir_.Write("game/xylophone-long.wad", "");
  struct Case {
    std::string hostName, linkName;  // "" for the plain alias
    bool linked;
  };
  // The unlinked rows mark the limits: a device name has to fill the whole part before the dot,
  // COM and LPT take one digit and not 0, and a tilde counts only when digits follow it.
  const Case cases[] = {
      {"con.wad", "", true},
      {"NUL.WAD", "", true},
      {"Aux", "", true},
      {"prn.txt", "", true},
      {"clock$.wad", "", true},
      {"com1.wad", "", true},
      {"LPT9.DAT", "", true},
      {"emmxxxx0.wad", "", true},
      {"xyloph~1.wad", "XYLOPH~1.WAD", true},
      {"ab~1.wad", "AB~1.WAD", true},
      {"XYLOP~10.WAD", "XYLOP~10.WAD", true},
      {"com10.wad", "", false},
      {"lpt0.wad", "", false},
      {"conx.wad", "", false},
      {"ab~x.wad", "", false},
      {"ab~.wad", "", false},
      {"~1.wad", "~1.WAD", true},
      {"coms.wad", "", false},
  };
  for (const Case& c : cases) {
    dir_.Write("game/" + c.hostName, "");
    // Rows without a link name expect the plain alias; the tilde names keep their own name in
    // capitals.
    std::string linkName =
        c.linkName.empty() ? platform::drive::PlainAlias(c.hostName) : c.linkName;
    DosCommand command = Make(" " + DosName(game_, c.hostName));
    ASSERT_EQ(command.refusal, "") << c.hostName;
    if (!c.linked) {
      EXPECT_EQ(command.tail, " " + DosName(game_, c.hostName)) << c.hostName;
      EXPECT_TRUE(command.links.empty()) << c.hostName;
      continue;
    }
    EXPECT_EQ(command.tail, " D:\\" + linkName) << c.hostName;
    EXPECT_EQ(command.links.at(linkName), (game_ / c.hostName).string()) << c.hostName;
  }
  dir_.Write("game/nul.com", "");
  // The program's own name is held to the same rule as the names in the tail.
  std::string program = Make("", "nul.com").program;
  EXPECT_EQ(program, "D:\\" + platform::drive::PlainAlias("nul.com"));
}

TEST_F(DosCommandTest, DosPathsInsideTheCurrentDirectoryAreRewrittenOthersRefused) {
  std::string top = GameDosPath();
  struct Case {
    std::string word, expected;
    bool refused;
  };
  // NEW.TXT does not exist, yet it gets a path on C:, so a program can be told to create it. A
  // file in a subdirectory is linked on D: under its bare name.
  const Case cases[] = {
      {top + "\\ATTACK.WAD", "C:\\ATTACK.WAD", false},
      {top + "\\NEW.TXT", "C:\\NEW.TXT", false},
      {top + "\\SUB\\INNER.WAD", "D:\\INNER.WAD", false},
      {"SUB\\INNER.WAD", "D:\\INNER.WAD", false},
      {"..\\OUTSIDE.WAD", "", true},
      {"C:\\", "", true},
      {"C:\\NOWHERE\\X.WAD", "", true},
  };
  for (const Case& c : cases) {
    DosCommand command = Make(" " + c.word);
    EXPECT_EQ(!command.refusal.empty(), c.refused) << c.word << ": " << command.refusal;
    if (c.refused) {
      // The refusal has to quote the word, so that the user can tell which one was meant.
      EXPECT_NE(command.refusal.find(c.word), std::string::npos) << c.word;
    } else {
      EXPECT_EQ(command.tail, " " + c.expected) << c.word;
    }
  }
  // The link's target has the host's spelling, Sub/inner.wad, although the tail was written in
  // capitals.
  EXPECT_EQ(Make(" SUB\\INNER.WAD").links.at("INNER.WAD"), (game_ / "Sub/inner.wad").string());
  // A switch and a host-style address are not paths.
  EXPECT_EQ(Make(" /? -DiaL 127.0.0.1:2323").tail, " /? -DiaL 127.0.0.1:2323");
}

// The tail becomes one line of DOSBox's start-up lines: a line end in it must not start another.
TEST_F(DosCommandTest, ControlCharactersOnlySeparateWords) {
  // An octal escape ends after three digits, so the b stays a letter; a hexadecimal one would take
  // it in as a digit.
  DosCommand command = Make(" a\r\nmount e /\n\t[autoexec]\001\033b");
  EXPECT_EQ(command.tail, " a mount e / [autoexec] b");
}

TEST_F(DosCommandTest, RedirectionCharactersAreRefused) {
  for (std::string tail : {" x >OUT.TXT", " <IN.TXT", " a|b"}) {
    DosCommand command = Make(tail);
    EXPECT_NE(command.refusal.find("DOSBox would redirect"), std::string::npos) << tail;
  }
}

TEST_F(DosCommandTest, TailIsCutBeforeTheWordThatDoesNotFit) {
  std::string ten(9, 'x');  // each word takes ten characters with its space
  std::string tail;
  for (int i = 0; i < 12; ++i) tail += " " + ten;
  DosCommand fits = Make(tail + " 12345");  // 120 + 6 = 126
  EXPECT_EQ(fits.tail.size(), 126u);
  EXPECT_EQ(fits.droppedWords, 0u);
  // " 123456" would make 127 characters, one too many. The words after it are dropped as well,
  // although " a b" would still fit, so three are counted.
  DosCommand cut = Make(tail + " 123456 a b");
  EXPECT_EQ(cut.tail, tail);
  EXPECT_EQ(cut.droppedWords, 3u);
}

TEST_F(DosCommandTest, ProgramsOutsideOrWithLongNamesRunFromD) {
  dir_.Write("game/Long Program.com", "");
  dir_.Write("elsewhere/TOOL.EXE", "MZ");
  dir_.Write("game/doom_o", "MZ");
  std::string longName = DosName(game_, "Long Program.com");
  EXPECT_EQ(Make("", "Long Program.com").program, "D:\\" + longName);
  // A program outside the current directory is linked on D: under its file name.
  DosCommand other =
      MakeDosCommand((dir_.path() / "elsewhere/TOOL.EXE").string(), "", game_.string());
  EXPECT_EQ(other.program, "D:\\TOOL.EXE");
  EXPECT_EQ(other.links.at("TOOL.EXE"), (dir_.path() / "elsewhere/TOOL.EXE").string());
  // DOSBox starts only .COM and .EXE names; an "MZ" file is an .EXE to it.
  EXPECT_EQ(Make("", "doom_o").program, "D:\\DOOM_O.EXE");
}

TEST_F(DosCommandTest, SerSetUpGetsTheSerialPortItsLineAsksFor) {
  dir_.Write("game/SERSETUP.EXE", "MZ");
  struct Case {
    const char* port;  // VANTOR_SERIAL_PORT, nullptr for unset
    std::string tail, serialLine, newTail;
    // Used only by lines with neither -DiaL nor -AnsWer, where it makes this side connect to a
    // server. A value with a space or line end is ignored, as it could add a setting of its own to
    // the configuration.
    const char* peer = nullptr;  // VANTOR_SERIAL_PEER
  };
  const Case cases[] = {
      {nullptr, " -14400 -Com1 -SkiLL 1 -AnsWer", "serial1=modem listenport:23",
       " -14400 -Com1 -SkiLL 1 -AnsWer"},
      {"40123", " -9600 -Com2 -DiaL 127.0.0.1", "serial2=modem listenport:40123",
       " -9600 -Com2 -DiaL 127.0.0.1:40123"},
      {nullptr, " -9600 -Com3 -DiaL 5551234", "serial3=modem listenport:23",
       " -9600 -Com3 -DiaL 5551234"},
      {"2000", " -DiaL host:99", "serial1=modem listenport:2000", " -DiaL host:99"},
      {"2000", " -9600 -Com4", "serial4=nullmodem port:2000", " -9600 -Com4"},
      {"x7", " -9600 -Com9", "serial1=nullmodem port:23", " -9600 -Com9"},
      {"2000", " -9600 -Com2", "serial2=nullmodem server:10.0.0.7 port:2000", " -9600 -Com2",
       "10.0.0.7"},
      {nullptr, " -9600", "serial1=nullmodem port:23", " -9600", "a b\nserial2=x"},
      {nullptr, " -AnsWer", "serial1=modem listenport:23", " -AnsWer", "10.0.0.7"},
      {"70000", " -DiaL 1.2.3.4", "serial1=modem listenport:23", " -DiaL 1.2.3.4"},
  };
  for (const Case& c : cases) {
    if (c.port != nullptr) setenv("VANTOR_SERIAL_PORT", c.port, 1);
    if (c.peer != nullptr) setenv("VANTOR_SERIAL_PEER", c.peer, 1);
    DosCommand command = Make(c.tail, "SERSETUP.EXE");
    // The environment belongs to the whole process, so a value left set would reach the next row,
    // where nullptr means unset.
    unsetenv("VANTOR_SERIAL_PORT");
    unsetenv("VANTOR_SERIAL_PEER");
    EXPECT_EQ(command.serialLine, c.serialLine) << c.tail;
    EXPECT_EQ(command.tail, c.newTail) << c.tail;
  }
  // The program is PROBE.COM here, and the same words ask for no serial port.
  EXPECT_EQ(Make(" -DiaL 1.2.3.4").serialLine, "");
}

}  // namespace
}  // namespace dosbox_tests
