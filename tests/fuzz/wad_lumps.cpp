// SPDX-License-Identifier: GPL-2.0-or-later
// A file of any bytes read as a WAD: a directory is taken only whole and inside the file, each
// lump read back lies inside the file and within its bound, and the map-title finders, given the
// same bytes as a lump's text, return text that the bytes hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "state/map_titles.h"
#include "state/wad_directory.h"
#include "tests/fuzz/scratch_files.h"

namespace {

constexpr uint32_t kBound = 64;

void CheckDirectory(const uint8_t* data, size_t size) {
  const WadDirectory wad = ReadWadDirectory("FUZZ.WAD");
  if (wad.result != WadRead::kRead && !wad.lumps.empty()) std::abort();
  if (wad.result == WadRead::kRead && (size < 12 || size < wad.lumps.size() * 16)) std::abort();
  for (const WadLump& lump : wad.lumps) {
    const auto bytes = ReadLump("FUZZ.WAD", lump, kBound);
    const bool inside = uint64_t{lump.offset} + lump.size <= size;
    if (bytes.has_value() != inside) std::abort();
    if (!bytes) continue;
    if (bytes->size() > kBound || bytes->size() > lump.size) std::abort();
    if (*bytes !=
        std::string_view(reinterpret_cast<const char*>(data) + lump.offset, bytes->size()))
      std::abort();
  }
}

void CheckTitles(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string& title :
       {UmapinfoTitle(text, "MAP07"), MapinfoTitle(text, "MAP07"), BexTitle(text, "HUSTR_7")}) {
    if (title.size() > size) std::abort();
  }
  // A UMAPINFO title is one quoted piece of the text, as written.
  const std::string umapinfo = UmapinfoTitle(text, "MAP07");
  if (text.find(umapinfo) == std::string_view::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterScratchDirectory("vantor-fuzz-wad");
  fuzz::WriteBytes("FUZZ.WAD", data, size);
  CheckDirectory(data, size);
  CheckTitles(data, size);
  return 0;
}
