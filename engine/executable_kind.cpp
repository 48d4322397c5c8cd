/*
 * Sorts a program file by its first bytes: the stub test comes first, then the "MZ" mark, and only
 * an "MZ" file is checked for a Windows header.
 */
#include "engine/executable_kind.h"

#include "stub/stored_field.h"

namespace engine {
namespace {

uint32_t Little32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  // Goes from the highest byte down, so 80 00 00 00 gives 0x80; the cast keeps bytes above 0x7F
  // from sign-extending.
  for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

bool IsStubImage(std::string_view bytes, uint64_t fileSize) {
  return fileSize <= kStubSizeLimit && bytes.size() >= static_cast<size_t>(kStoredFieldEnd) &&
         bytes.starts_with(
             "\x7f"
             "ELF") &&
         static_cast<uint8_t>(bytes[kStoredFieldOffset]) == kStoredFieldLength;
}

// e_lfanew, the offset of a newer header, stands at 0x3C of the DOS header.
bool HasWindowsHeader(std::string_view bytes) {
  constexpr size_t kNewHeaderPointer = 0x3C;
  if (bytes.size() < kNewHeaderPointer + 4) return false;
  uint32_t at = Little32(bytes, kNewHeaderPointer);
  // The check above keeps size() - 4 from wrapping below zero. The explicit length 4 keeps the two
  // NUL bytes in the compared text.
  return at <= bytes.size() - 4 && bytes.substr(at, 4) == std::string_view("PE\0\0", 4);
}

}  // namespace

ExecutableKind KindOfExecutable(std::string_view bytes, uint64_t fileSize) {
  if (IsStubImage(bytes, fileSize)) return ExecutableKind::kStub;
  if (!bytes.starts_with("MZ")) return ExecutableKind::kOther;
  return HasWindowsHeader(bytes) ? ExecutableKind::kWindowsProgram : ExecutableKind::kDosProgram;
}

}  // namespace engine
