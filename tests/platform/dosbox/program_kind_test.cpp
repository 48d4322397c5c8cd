// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dosbox/program_kind.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace dosbox_tests {
namespace {

using platform::dosbox::ClassifyProgram;
using platform::dosbox::ProgramKind;

// A 64-byte "MZ" header whose e_lfanew points at offset, followed by what is there.
std::string MzHeader(uint8_t offset, const std::string& after) {
  // 2 + 62 = 64 bytes. The zeros also fill the upper three bytes of the offset field.
  std::string header = "MZ" + std::string(62, '\0');
  // The field's lowest byte comes first, so one byte is enough for offsets up to 255.
  header[0x3C] = static_cast<char>(offset);
  return header + after;
}

TEST(ProgramKindTest, FirstBytesAndNameTellDosWindowsAndHostPrograms) {
  testing_support::TempDir dir;
  struct Case {
    std::string name, bytes;
    ProgramKind kind;
  };
  // The "PE" texts are given a length because a plain literal would end at its first zero byte.
  // FAR.EXE points to offset 200 but has only 68 bytes, so no signature is found and it counts as
  // DOS. A .COM needs no mark of its own, even when empty, but ELF or #! at its start makes it a
  // host program; an .exe without "MZ" is one too.
  const Case cases[] = {
      {"DOOM_O.EXE", MzHeader(64, "LE\0\0"), ProgramKind::kDos},
      {"TINY.EXE", "MZ", ProgramKind::kDos},
      {"SETUP.EXE", MzHeader(64, std::string("PE\0\0", 4)), ProgramKind::kWindows},
      {"FAR.EXE", MzHeader(200, std::string("PE\0\0", 4)), ProgramKind::kDos},
      {"doom_o", MzHeader(64, ""), ProgramKind::kDos},
      {"PROBE.COM", "\xb4\x3c\xcd\x21", ProgramKind::kDos},
      {"empty.com", "", ProgramKind::kDos},
      {"host.com", "\177ELF\x02\x01", ProgramKind::kHost},
      {"script.com", "#!/bin/sh\n", ProgramKind::kHost},
      {"DOOM_O.EXE.sh", "echo\n", ProgramKind::kHost},
      {"plain.exe", "\xb4\x3c", ProgramKind::kHost},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClassifyProgram(dir.Write(c.name, c.bytes).string()), c.kind) << c.name;
  // Writing a file below it makes DIR.COM a directory, which must not be classed by its name.
  dir.Write("DIR.COM/x", "");
  EXPECT_EQ(ClassifyProgram((dir.path() / "DIR.COM").string()), ProgramKind::kHost);
  EXPECT_EQ(ClassifyProgram((dir.path() / "MISSING.COM").string()), ProgramKind::kHost);
}

}  // namespace
}  // namespace dosbox_tests
