// SPDX-License-Identifier: GPL-2.0-or-later
// The stub's last build step: the loader needs only the program headers, so the section header
// table and the section names behind the loaded bytes are dead weight in a file held to a budget
// of 8 KB. Clears e_shoff, e_shnum and e_shstrndx and cuts the file after its last loaded
// byte. Nothing that runs afterwards may rewrite the file (strip and objcopy would refuse it).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr unsigned kElfHeaderSize = 64;
constexpr unsigned kProgramHeaderOffset = 32, kSectionHeaderOffset = 40;
constexpr unsigned kProgramHeaderSize = 54, kProgramHeaderCount = 56;
constexpr unsigned kSectionHeaderCount = 60, kSectionNamesIndex = 62;
constexpr unsigned kSegmentFileOffset = 8, kSegmentFileSize = 32;

uint64_t Read(const std::vector<uint8_t>& bytes, uint64_t offset, unsigned width) {
  uint64_t value = 0;
  for (unsigned i = width; i > 0; --i) value = value << 8 | bytes.at(offset + i - 1);
  return value;
}

void Clear(std::vector<uint8_t>& bytes, uint64_t offset, unsigned width) {
  for (unsigned i = 0; i < width; ++i) bytes.at(offset + i) = 0;
}

// The end of the furthest segment's bytes in the file.
uint64_t LoadedEnd(const std::vector<uint8_t>& bytes) {
  uint64_t table = Read(bytes, kProgramHeaderOffset, 8);
  uint64_t entrySize = Read(bytes, kProgramHeaderSize, 2),
           count = Read(bytes, kProgramHeaderCount, 2);
  uint64_t end = table + entrySize * count;
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t entry = table + i * entrySize;
    uint64_t segmentEnd =
        Read(bytes, entry + kSegmentFileOffset, 8) + Read(bytes, entry + kSegmentFileSize, 8);
    if (segmentEnd > end) end = segmentEnd;
  }
  return end;
}

bool IsElf64(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= kElfHeaderSize && bytes[0] == 0x7F && bytes[1] == 'E' && bytes[2] == 'L' &&
         bytes[3] == 'F' && bytes[4] == 2 && bytes[5] == 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: drop_section_headers <executable>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  in.close();
  if (!IsElf64(bytes)) {
    std::fprintf(stderr, "drop_section_headers: %s is not a 64-bit ELF file\n", argv[1]);
    return 1;
  }
  uint64_t end = LoadedEnd(bytes);
  if (end > bytes.size()) {
    std::fprintf(stderr, "drop_section_headers: %s is shorter than its segments\n", argv[1]);
    return 1;
  }
  Clear(bytes, kSectionHeaderOffset, 8);
  Clear(bytes, kSectionHeaderCount, 2);
  Clear(bytes, kSectionNamesIndex, 2);
  bytes.resize(end);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(end));
  return out ? 0 : 1;
}
