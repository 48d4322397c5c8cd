// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/executable_kind.h"

#include "platform/dosbox/program_kind.h"
#include "stub/stored_field.h"

namespace host_setup {

bool IsStubImage(std::string_view head) {
  // The size test comes first because the last test indexes into head. The cast matters where char
  // is signed: a length byte above 127 would otherwise compare as negative.
  return head.size() >= static_cast<size_t>(kStoredFieldEnd) &&
         head.starts_with(
             "\x7f"
             "ELF") &&
         static_cast<uint8_t>(head[kStoredFieldOffset]) == kStoredFieldLength;
}

ExecutableKind KindOfExecutable(const std::filesystem::path& path, std::string_view head) {
  // Tested first because the launcher is itself an ELF file and would otherwise end up as kOther.
  if (IsStubImage(head)) return ExecutableKind::kStub;
  // This goes by path and not by head, so both must belong to the same file.
  switch (platform::dosbox::ClassifyProgram(path.string())) {
    case platform::dosbox::ProgramKind::kDos:
      return ExecutableKind::kDosProgram;
    case platform::dosbox::ProgramKind::kWindows:
      return ExecutableKind::kWindowsProgram;
    case platform::dosbox::ProgramKind::kHost:
      break;
  }
  // kHost alone does not prove that the file can start; it must also begin as ELF or with "#!". An
  // empty head is therefore kNotAProgram.
  const bool startable = head.starts_with(
                             "\x7f"
                             "ELF") ||
                         head.starts_with("#!");
  return startable ? ExecutableKind::kOther : ExecutableKind::kNotAProgram;
}

}  // namespace host_setup
