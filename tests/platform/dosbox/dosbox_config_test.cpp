// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dosbox/dosbox_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dosbox/dos_program.h"
#include "tests/support/temp_dir.h"

namespace dosbox_tests {
namespace {

using platform::dosbox::DosBoxConfig;
using platform::dosbox::DosCommand;

// Compares the configuration text made from a DosCommand filled in by hand, and tests the search
// for an executable along a list of directories. In the text the serial section comes before the
// start-up lines, which mount the run's own C and D directories, start the program and leave
// DOSBox. The search test works on real files, since it depends on their kind and permissions.
TEST(DosBoxConfigTest, MountsRunsTheProgramAndEndsDosBox) {
  DosCommand command;
  command.program = "C:\\SERSETUP.EXE";
  // A percent sign begins a variable in a batch line, so it has to be written twice to reach the
  // program once.
  command.tail = " -9600 -Com2 -DiaL 10.0.0.2:2323 50%";
  command.links = {{"EVITER~1.WAD", "/games/doom/eviternity.wad"}};
  command.serialLine = "serial2=modem listenport:2323";
  EXPECT_EQ(DosBoxConfig(command, "/tmp/vantor-dosbox-abc"),
            "# Written for one run of a DOS program and removed after it.\n"
            "[serial]\n"
            "serial2=modem listenport:2323\n"
            "[autoexec]\n"
            "@echo off\n"
            "mount -u c\n"
            "mount c \"/tmp/vantor-dosbox-abc/C\"\n"
            "mount -u d\n"
            "mount d \"/tmp/vantor-dosbox-abc/D\"\n"
            "c:\n"
            "cd \\\n"
            "C:\\SERSETUP.EXE -9600 -Com2 -DiaL 10.0.0.2:2323 50%%\n"
            "exit\n");
}

TEST(DosBoxConfigTest, WithoutLinksOrSerialPortOnlyDriveC) {
  DosCommand command;
  // Left single, %1 would be replaced by a batch parameter. The tail is empty, so the line has to
  // end right after the name.
  command.program = "C:\\%1.COM";
  std::string config = DosBoxConfig(command, "/tmp/r");
  EXPECT_EQ(config.find("[serial]"), std::string::npos);
  EXPECT_EQ(config.find("mount d"), std::string::npos);
  EXPECT_NE(config.find("\nC:\\%%1.COM\nexit\n"), std::string::npos);
}

TEST(FindExecutableTest, FirstExecutableRegularFileAlongTheDirectories) {
  testing_support::TempDir dir;
  dir.Write("a/dosbox", "");    // not executable
  // Directories usually have execute permission too, so permission alone would let this one
  // through.
  dir.Write("b/dosbox/x", "");  // a directory
  dir.Write("c/dosbox", "");
  dir.Write("d/dosbox", "");
  std::filesystem::permissions(dir.path() / "c/dosbox", std::filesystem::perms::owner_all);
  std::filesystem::permissions(dir.path() / "d/dosbox", std::filesystem::perms::owner_all);
  std::vector<std::string> dirs;
  for (const char* d : {"missing", "a", "b", "c", "d"}) dirs.push_back((dir.path() / d).string());
  // Both c and d would do, and the earlier one wins; the missing directory is passed over.
  EXPECT_EQ(platform::dosbox::FindExecutable("dosbox", dirs), (dir.path() / "c/dosbox").string());
  EXPECT_EQ(platform::dosbox::FindExecutable("dosbox", {dirs[0], dirs[1]}), "");
}

}  // namespace
}  // namespace dosbox_tests
