// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/wad_directory.h"

#include "platform/base/text_string.h"
#include "platform/dos_files.h"

namespace {

// Reads a WAD's lump directory and, on request, single lumps through the DOS file calls, whose
// failures show in dos::IoResult. ReadWadDirectory opens and closes the file around
// ReadOpenDirectory, which checks the header before ReadEntries decodes the entries. ReadLump
// opens the file again and needs the offset and size of a WadLump from that directory, so no file
// stays open between the calls.
constexpr uint32_t kHeaderSize = 12;
constexpr uint32_t kEntrySize = 16;
// BlockRead takes a 16-bit count: the directory comes in whole entries of this many bytes.
constexpr uint32_t kChunkBytes = 4096 * kEntrySize;

uint32_t Le32(const uint8_t* bytes) {
  // The bytes are widened before the shift, since a byte from 128 up would reach the sign bit of
  // an int at << 24.
  return bytes[0] | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

WadLump DecodeEntry(const uint8_t* entry) {
  WadLump lump{"", Le32(entry), Le32(entry + 4)};
  // A name of eight characters fills bytes 8 to 15 and has no NUL, so the entry's size must end
  // the loop too.
  for (unsigned i = 8; i < kEntrySize && entry[i] != 0; ++i)
    lump.name += static_cast<char>(entry[i]);
  return lump;
}

// Reads exactly count bytes from the file's position; false on a short read.
bool ReadExactly(dos::File& file, uint8_t* bytes, uint32_t count) {
  while (count > 0) {
    uint16_t want = static_cast<uint16_t>(count < kChunkBytes ? count : kChunkBytes);
    uint16_t got = dos::BlockRead(file, bytes, want);
    if (dos::IoResult() != 0 || got != want) return false;
    bytes += got;
    count -= got;
  }
  return true;
}

bool ReadEntries(dos::File& file, uint32_t offset, uint32_t count, std::vector<WadLump>& lumps) {
  dos::Seek(file, static_cast<int32_t>(offset));
  if (dos::IoResult() != 0) return false;
  std::vector<uint8_t> chunk(kChunkBytes);
  lumps.reserve(count);
  for (uint32_t left = count; left > 0;) {
    uint32_t entries = left < kChunkBytes / kEntrySize ? left : kChunkBytes / kEntrySize;
    if (!ReadExactly(file, chunk.data(), entries * kEntrySize)) return false;
    for (uint32_t i = 0; i < entries; ++i) lumps.push_back(DecodeEntry(&chunk[i * kEntrySize]));
    left -= entries;
  }
  return true;
}

WadRead ReadOpenDirectory(dos::File& file, WadDirectory& directory) {
  uint64_t fileSize = static_cast<uint32_t>(dos::FileSize(file));
  uint8_t header[kHeaderSize];
  if (dos::IoResult() != 0 || fileSize < kHeaderSize || !ReadExactly(file, header, kHeaderSize)) {
    return WadRead::kNotWad;
  }
  // The length is given because no NUL follows the four letters.
  std::string_view magic(reinterpret_cast<const char*>(header), 4);
  if (magic != "IWAD" && magic != "PWAD") return WadRead::kNotWad;
  directory.iwad = magic == "IWAD";
  uint32_t count = Le32(header + 4);
  uint32_t offset = Le32(header + 8);
  // The sum is made in 64 bits, as one of 32 could wrap and seem to fit. 100 entries at offset
  // 5000 need a file of at least 5000 + 1600 = 6600 bytes. The count limit also bounds what
  // ReadEntries reserves.
  if (count > kWadLumpLimit || offset + uint64_t{count} * kEntrySize > fileSize) {
    return WadRead::kNotWad;
  }
  return ReadEntries(file, offset, count, directory.lumps) ? WadRead::kRead : WadRead::kNotWad;
}

}  // namespace

WadDirectory ReadWadDirectory(const Text& fileName) {
  WadDirectory directory;
  dos::File file;
  dos::ResetForReading(file, fileName, 1);
  if (dos::IoResult() != 0) return directory;
  directory.result = ReadOpenDirectory(file, directory);
  dos::Close(file);
  dos::IoResult();
  // A read that fails part of the way can leave entries behind.
  if (directory.result != WadRead::kRead) directory.lumps.clear();
  return directory;
}

const WadLump* FindLump(const WadDirectory& directory, std::string_view name) {
  // Searching from the end finds the later of two equal names. The pointer leads into
  // directory.lumps and must not outlive it.
  for (auto lump = directory.lumps.rbegin(); lump != directory.lumps.rend(); ++lump) {
    if (EqualAsciiCaseless(lump->name, name)) return &*lump;
  }
  return nullptr;
}

std::optional<std::string> ReadLump(const Text& fileName, const WadLump& lump, uint32_t maxBytes) {
  dos::File file;
  dos::ResetForReading(file, fileName, 1);
  if (dos::IoResult() != 0) return std::nullopt;
  uint64_t fileSize = static_cast<uint32_t>(dos::FileSize(file));
  std::string bytes(lump.size < maxBytes ? lump.size : maxBytes, '\0');
  // The full size is tested, not the cut one, so a lump that runs past the file's end is refused
  // even if the bytes wanted are there.
  bool inside = dos::IoResult() == 0 && uint64_t{lump.offset} + lump.size <= fileSize;
  if (inside) dos::Seek(file, static_cast<int32_t>(lump.offset));
  // The conditions run in order, and none is tried after a failure. An empty lump gives an empty
  // string, not nullopt.
  bool read = inside && dos::IoResult() == 0 &&
              ReadExactly(file, reinterpret_cast<uint8_t*>(bytes.data()),
                          static_cast<uint32_t>(bytes.size()));
  dos::Close(file);
  dos::IoResult();
  if (!read) return std::nullopt;
  return bytes;
}
