// SPDX-License-Identifier: GPL-2.0-or-later
// Build-time tool: reads a PSF1 console font (already decompressed) and writes a header with
// the 8x16 shapes of the printable ASCII characters 32..126, found through the font's Unicode
// table, since a console font need not keep its glyphs in ASCII order.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr unsigned kHeaderSize = 4;
constexpr unsigned kFirst = 32;
constexpr unsigned kLast = 126;

struct Font {
  unsigned glyphCount = 0;
  unsigned height = 0;
  std::vector<unsigned char> bytes;
  std::map<unsigned, unsigned> glyphOfCodePoint;
};

bool ReadFile(const char* path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return in.good() || in.eof();
}

// The Unicode table: per glyph, 16-bit code points up to FFFF; FFFE starts combining sequences,
// which are skipped.
void ReadUnicodeTable(Font& font, size_t offset) {
  unsigned glyph = 0;
  bool inSequence = false;
  for (size_t i = offset; i + 1 < font.bytes.size() && glyph < font.glyphCount; i += 2) {
    const unsigned value = font.bytes[i] | font.bytes[i + 1] << 8;
    if (value == 0xFFFF) {
      ++glyph;
      inSequence = false;
    } else if (value == 0xFFFE) {
      inSequence = true;
    } else if (!inSequence) {
      font.glyphOfCodePoint.emplace(value, glyph);
    }
  }
}

bool ParseFont(Font& font) {
  const std::vector<unsigned char>& b = font.bytes;
  if (b.size() < kHeaderSize || b[0] != 0x36 || b[1] != 0x04) return false;
  font.glyphCount = (b[2] & 1) ? 512 : 256;
  font.height = b[3];
  const size_t tableOffset = kHeaderSize + size_t{font.glyphCount} * font.height;
  if (font.height != 16 || !(b[2] & 2) || b.size() < tableOffset) return false;
  ReadUnicodeTable(font, tableOffset);
  return true;
}

bool WriteHeader(const Font& font, const char* path) {
  FILE* out = std::fopen(path, "w");
  if (out == nullptr) return false;
  std::fprintf(out,
               "#pragma once\n// Generated at build time from Lat15-VGA16.psf; do not edit.\n"
               "#include <array>\n#include <cstdint>\n\nnamespace platform::terminal {\n\n"
               "// The standard 8x16 shapes of the ASCII characters %u..%u.\n"
               "inline constexpr std::array<std::array<uint8_t, 16>, %u> kStandardShapes = {{\n",
               kFirst, kLast, kLast - kFirst + 1);
  for (unsigned ch = kFirst; ch <= kLast; ++ch) {
    const size_t start = kHeaderSize + size_t{font.glyphOfCodePoint.at(ch)} * 16;
    std::fprintf(out, "    {{");
    for (unsigned line = 0; line < 16; ++line)
      std::fprintf(out, "0x%02X%s", font.bytes[start + line], line < 15 ? ", " : "");
    std::fprintf(out, "}},  // '%c'\n", static_cast<char>(ch));
  }
  std::fprintf(out, "}};\nstatic_assert(kStandardShapes.size() == %u);\n\n", kLast - kFirst + 1);
  std::fprintf(out, "inline constexpr uint8_t kFirstStandardShape = %u;\n\n", kFirst);
  std::fprintf(out, "}  // namespace platform::terminal\n");
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_glyph_table FONT.psf OUTPUT.h\n");
    return 2;
  }
  Font font;
  if (!ReadFile(argv[1], font.bytes) || !ParseFont(font)) {
    std::fprintf(stderr, "make_glyph_table: %s is not an 8x16 PSF1 font with a Unicode table\n",
                 argv[1]);
    return 1;
  }
  for (unsigned ch = kFirst; ch <= kLast; ++ch) {
    if (font.glyphOfCodePoint.count(ch) == 0) {
      std::fprintf(stderr, "make_glyph_table: the font has no glyph for U+%04X\n", ch);
      return 1;
    }
  }
  if (!WriteHeader(font, argv[2])) {
    std::fprintf(stderr, "make_glyph_table: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
