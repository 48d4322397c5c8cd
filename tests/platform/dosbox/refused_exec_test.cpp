// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/dos_error.h"
#include "platform/base/text_string.h"
#include "platform/dos_exec.h"
#include "platform/dos_find.h"
#include "tests/support/temp_dir.h"

namespace dosbox_tests {
namespace {

// An "MZ" header whose e_lfanew points at a "PE" header right after it.
std::string WindowsProgram() {
  std::string bytes = "MZ" + std::string(62, '\0') + std::string("PE\0\0", 4);
  bytes[0x3C] = 64;
  return bytes;
}

// What a DOS caller of Exec reads when a DOS program is refused before DOSBox would start.
TEST(RefusedExecTest, RefusalsLeaveTheirResultCodes) {
  testing_support::TempDir dir;
  testing_support::ScopedCurrentDirectory cwd(dir.path());
  dir.Write("WINPROG.EXE", WindowsProgram());
  dir.Write("PROBE.COM", "\xc3");
  struct Case {
    const char* program;
    const char* tail;
    uint16_t dosError;
  };
  const Case cases[] = {
      {"WINPROG.EXE", "", 11},
      {"PROBE.COM", " x >OUT.TXT", 10},
      {"PROBE.COM", " C:\\", 10},
      {"MISSING.COM", "", 2},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    dos::Exec(c.program, c.tail);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dos::DosError(), c.dosError) << c.program << c.tail;
    EXPECT_EQ(errors.empty(), c.dosError == 2) << c.program << c.tail << ": " << errors;
  }
  EXPECT_FALSE(dir.Exists("OUT.TXT"));
}

// Without a display DOSBox would open no window and sit there unseen; a driver the user chose
// is theirs to keep (the end-to-end stand-in shows that it reaches DOSBox).
TEST(RefusedExecTest, NoDisplayStartsNoDosBox) {
  testing_support::TempDir dir;
  testing_support::ScopedCurrentDirectory cwd(dir.path());
  dir.Write("PROBE.COM", "\xc3");
  ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr) << "never a Linux console";
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  testing::internal::CaptureStderr();
  dos::Exec("PROBE.COM", "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "No display for the game: run it in a desktop session, or on a Linux console\n");
  EXPECT_EQ(dos::DosError(), dos::kAccessDenied);
}

}  // namespace
}  // namespace dosbox_tests
