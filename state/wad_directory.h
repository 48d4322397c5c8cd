// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A WAD file's lump directory, read over the DOS file services: the 12-byte header ("IWAD" or
// "PWAD", lump count, directory offset, little-endian) and the 16-byte entries it points at
// (offset, size, eight-byte name). Nothing but the directory is read until a lump is asked for.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

struct WadLump {
  std::string name;  // up to eight bytes, as stored, cut at the first NUL
  uint32_t offset = 0;
  uint32_t size = 0;
};

enum class WadRead : uint8_t {
  kRead,        // header and directory read
  kCannotOpen,  // no such file, or not readable
  kNotWad,      // no WAD header, or a directory that does not fit inside the file
};

struct WadDirectory {
  WadRead result = WadRead::kCannotOpen;
  bool iwad = false;  // "IWAD" rather than "PWAD"
  std::vector<WadLump> lumps;
};

// A directory larger than this is refused unread, as no real WAD comes near it.
inline constexpr uint32_t kWadLumpLimit = 1u << 20;

// The file's directory; the lumps are empty unless the result is kRead.
WadDirectory ReadWadDirectory(const Text& fileName);

// The last lump of that name (the one the engine uses), by upper-cased comparison; or none.
const WadLump* FindLump(const WadDirectory& directory, std::string_view name);

// At most maxBytes of the lump's first bytes; none when the file cannot be read or the lump does
// not lie inside it.
std::optional<std::string> ReadLump(const Text& fileName, const WadLump& lump, uint32_t maxBytes);
