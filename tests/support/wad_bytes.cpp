// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/wad_bytes.h"

namespace testing_support {

// Builds a WAD image in memory, its numbers written low byte first, so that 0x1234 becomes 34 12
// 00 00.
std::string Le32Bytes(uint32_t value) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift & 0xff);
  return bytes;
}

std::string WadBytes(const std::string& magic, const std::vector<LumpBytes>& lumps) {
  std::string data;
  std::string directory;
  for (const LumpBytes& lump : lumps) {
    // Offsets count from the start of the file, past the 12-byte header: after a first lump of 5
    // bytes the second starts at 17.
    directory += Le32Bytes(static_cast<uint32_t>(12 + data.size()));
    directory += Le32Bytes(static_cast<uint32_t>(lump.bytes.size()));
    std::string name = lump.name.substr(0, 8);
    directory += name + std::string(8 - name.size(), '\0');
    data += lump.bytes;
  }
  return magic + Le32Bytes(static_cast<uint32_t>(lumps.size())) +
         Le32Bytes(static_cast<uint32_t>(12 + data.size())) + data + directory;
}

}  // namespace testing_support
