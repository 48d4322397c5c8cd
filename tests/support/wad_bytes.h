// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// WAD files as tests build them: a header, the lumps' bytes in order, then the directory.
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct LumpBytes {
  std::string name;
  std::string bytes;
};

// magic is "IWAD" or "PWAD" (or anything else, for files that are not WADs).
std::string WadBytes(const std::string& magic, const std::vector<LumpBytes>& lumps);

// Little-endian bytes of a 32-bit value.
std::string Le32Bytes(uint32_t value);

}  // namespace testing_support
