// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a program of ours may send to a terminal: printable ASCII, the UTF-8 of mapped glyphs
// (code page 437 maps every code, controls included, to a code point from U+00A0 up, never to a
// C0 or C1 control), CR and LF (row moves, and the lines carried to the normal screen), and the CSI
// sequences the display itself uses: cursor moves, erasing, colours, modes (set, saved, restored)
// and the cursor's shape. Anything else (a BEL, an OSC title, a bare ESC, a query the terminal
// would answer, but for the display's own identity query) could only have come from a file name
// or a text. Header-only: the robustness tests
// and the checker tool share it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/terminal_identity.h"

namespace robustness {

struct GrammarFault {
  size_t offset;
  std::string what;
};

namespace grammar_detail {

// The finals of the sequences the display sends; a reply-provoking one (n, c, t, ...) is a fault.
constexpr std::string_view kAllowedFinals = "ABCDGHJKXfhlmqrs";

inline bool IsParameter(uint8_t byte) {
  return byte >= 0x30 && byte <= 0x3F;
}
inline bool IsIntermediate(uint8_t byte) {
  return byte >= 0x20 && byte <= 0x2F;
}

// The length of the CSI sequence at offset, or nothing when it is not one the display sends.
inline std::optional<size_t> CsiLength(std::string_view bytes, size_t offset) {
  size_t i = offset + 2;
  if (offset + 1 >= bytes.size() || bytes[offset + 1] != '[') return std::nullopt;
  while (i < bytes.size() && IsParameter(static_cast<uint8_t>(bytes[i]))) ++i;
  while (i < bytes.size() && IsIntermediate(static_cast<uint8_t>(bytes[i]))) ++i;
  if (i >= bytes.size() || kAllowedFinals.find(bytes[i]) == std::string_view::npos) {
    return std::nullopt;
  }
  return i + 1 - offset;
}

// The length of the UTF-8 sequence at offset when it is well formed and encodes a code point
// of U+00A0 or above, else nothing.
inline std::optional<size_t> GlyphLength(std::string_view bytes, size_t offset) {
  const auto lead = static_cast<uint8_t>(bytes[offset]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || offset + length > bytes.size()) return std::nullopt;
  uint32_t codePoint = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(bytes[offset + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    codePoint = codePoint << 6 | (next & 0x3F);
  }
  constexpr uint32_t kFirstFor[] = {0, 0, 0xA0, 0x800, 0x10000};
  if (codePoint < kFirstFor[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return std::nullopt;
  }
  return length;
}

inline std::string Hex(uint8_t byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 15];
}

}  // namespace grammar_detail

// The first byte that is not part of a mapped glyph or one of the display's own sequences.
inline std::optional<GrammarFault> FindNonGlyphBytes(std::string_view bytes) {
  using namespace grammar_detail;
  for (size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if ((byte >= 0x20 && byte < 0x7F) || byte == '\r' || byte == '\n') {
      ++i;
    } else if (bytes.substr(i).starts_with(platform::terminal::kIdentityQuery)) {
      i += platform::terminal::kIdentityQuery.size();
    } else if (byte == 0x1B) {
      const std::optional<size_t> length = CsiLength(bytes, i);
      if (!length) return GrammarFault{i, "an escape sequence the display never sends"};
      i += *length;
    } else if (byte >= 0x80) {
      const std::optional<size_t> length = GlyphLength(bytes, i);
      if (!length) return GrammarFault{i, "a byte that is no mapped glyph: " + Hex(byte)};
      i += *length;
    } else {
      return GrammarFault{i, "a control byte " + Hex(byte)};
    }
  }
  return std::nullopt;
}

}  // namespace robustness
