// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/wad_header.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace host_setup {
namespace {

// Answers two yes-or-no questions about a WAD file from its header and directory, without reading
// any lump. Each question opens the file anew, and a file that cannot be opened or is too short
// gives false.
constexpr unsigned kHeaderSize = 12, kEntrySize = 16;

uint32_t Little32(const char* bytes) {
  uint32_t value = 0;
  // Goes from the highest byte down, so 0C 00 00 00 gives 12. The cast keeps a byte of 80h or more
  // from being sign-extended over the others.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

bool ReadAt(std::ifstream& in, uint64_t at, char* bytes, unsigned count) {
  in.seekg(static_cast<std::streamoff>(at));
  return static_cast<bool>(in.read(bytes, count));
}

}  // namespace

bool IsIwadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, 4> magic{};
  return ReadAt(in, 0, magic.data(), 4) && std::string_view(magic.data(), 4) == "IWAD";
}

bool HasMap01(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, kHeaderSize> header{};
  if (!ReadAt(in, 0, header.data(), kHeaderSize)) return false;
  const uint32_t count = Little32(&header[4]), directory = Little32(&header[8]);
  std::array<char, kEntrySize> entry{};
  for (uint32_t i = 0; i < count; ++i) {
    // The sum is made in 64 bits, since offset plus index times 16 can pass the 32-bit range.
    if (!ReadAt(in, uint64_t{directory} + uint64_t{i} * kEntrySize, entry.data(), kEntrySize))
      return false;  // a directory that runs past the end: no more names to read
    std::string_view name(&entry[8], 8);
    // Shorter names are padded with zeros; one that fills all 8 bytes has none and is compared
    // whole.
    if (name.substr(0, name.find('\0')) == "MAP01") return true;
  }
  return false;
}

}  // namespace host_setup
