// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Code page 437, the PC's character set, as Unicode: every code has a glyph, the control codes
// 0-31 and 127 included, so no byte of the video memory ever reaches the terminal as a control.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Code 0 is the blank glyph of the character generator; 255 the no-break space.
inline constexpr std::array<char16_t, 256> kCp437ToUnicode = {
    u' ',      u'☺', u'☻',  u'♥', u'♦', u'♣', u'♠', u'•', u'◘', u'○',  u'◙', u'♂', u'♀', u'♪', u'♫',
    u'☼',      u'►', u'◄',  u'↕', u'‼', u'¶', u'§', u'▬', u'↨', u'↑',  u'↓', u'→', u'←', u'∟', u'↔',
    u'▲',      u'▼', u' ',  u'!', u'"', u'#', u'$', u'%', u'&', u'\'', u'(', u')', u'*', u'+', u',',
    u'-',      u'.', u'/',  u'0', u'1', u'2', u'3', u'4', u'5', u'6',  u'7', u'8', u'9', u':', u';',
    u'<',      u'=', u'>',  u'?', u'@', u'A', u'B', u'C', u'D', u'E',  u'F', u'G', u'H', u'I', u'J',
    u'K',      u'L', u'M',  u'N', u'O', u'P', u'Q', u'R', u'S', u'T',  u'U', u'V', u'W', u'X', u'Y',
    u'Z',      u'[', u'\\', u']', u'^', u'_', u'`', u'a', u'b', u'c',  u'd', u'e', u'f', u'g', u'h',
    u'i',      u'j', u'k',  u'l', u'm', u'n', u'o', u'p', u'q', u'r',  u's', u't', u'u', u'v', u'w',
    u'x',      u'y', u'z',  u'{', u'|', u'}', u'~', u'⌂', u'Ç', u'ü',  u'é', u'â', u'ä', u'à', u'å',
    u'ç',      u'ê', u'ë',  u'è', u'ï', u'î', u'ì', u'Ä', u'Å', u'É',  u'æ', u'Æ', u'ô', u'ö', u'ò',
    u'û',      u'ù', u'ÿ',  u'Ö', u'Ü', u'¢', u'£', u'¥', u'₧', u'ƒ',  u'á', u'í', u'ó', u'ú', u'ñ',
    u'Ñ',      u'ª', u'º',  u'¿', u'⌐', u'¬', u'½', u'¼', u'¡', u'«',  u'»', u'░', u'▒', u'▓', u'│',
    u'┤',      u'╡', u'╢',  u'╖', u'╕', u'╣', u'║', u'╗', u'╝', u'╜',  u'╛', u'┐', u'└', u'┴', u'┬',
    u'├',      u'─', u'┼',  u'╞', u'╟', u'╚', u'╔', u'╩', u'╦', u'╠',  u'═', u'╬', u'╧', u'╨', u'╤',
    u'╥',      u'╙', u'╘',  u'╒', u'╓', u'╫', u'╪', u'┘', u'┌', u'█',  u'▄', u'▌', u'▐', u'▀', u'α',
    u'ß',      u'Γ', u'π',  u'Σ', u'σ', u'µ', u'τ', u'Φ', u'Θ', u'Ω',  u'δ', u'∞', u'φ', u'ε', u'∩',
    u'≡',      u'±', u'≥',  u'≤', u'⌠', u'⌡', u'÷', u'≈', u'°', u'∙',  u'·', u'√', u'ⁿ', u'²', u'■',
    u'\u00A0',
};
static_assert(kCp437ToUnicode.size() == 256);

// The codes whose glyph shows nothing but the background: the space, the blank 0, the no-break
// space 255.
constexpr bool IsBlankGlyph(uint8_t code) {
  return code == ' ' || code == 0 || code == 255;
}

// A code's glyph as UTF-8: at most three bytes, since every glyph lies in the basic plane.
struct Utf8Glyph {
  std::array<char, 3> bytes{};
  uint8_t size = 0;
};

constexpr Utf8Glyph EncodeUtf8(char16_t unit) {
  const unsigned cp = unit;
  if (cp < 0x80) return {{static_cast<char>(cp), 0, 0}, 1};
  if (cp < 0x800)
    return {{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0}, 2};
  return {{static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
           static_cast<char>(0x80 | (cp & 0x3F))},
          3};
}

inline constexpr std::array<Utf8Glyph, 256> kCp437Utf8 = [] {
  std::array<Utf8Glyph, 256> table{};
  for (unsigned code = 0; code < 256; ++code) table[code] = EncodeUtf8(kCp437ToUnicode[code]);
  return table;
}();
static_assert(kCp437Utf8.size() == 256);

inline void AppendGlyph(std::string& out, uint8_t code) {
  const Utf8Glyph& glyph = kCp437Utf8[code];
  out.append(glyph.bytes.data(), glyph.size);
}

// The code of a typed character outside ASCII; only the upper half counts, so a typed symbol
// never turns into a control code.
constexpr std::optional<uint8_t> Cp437FromUnicode(uint32_t codePoint) {
  for (unsigned code = 128; code < 256; ++code)
    if (kCp437ToUnicode[code] == codePoint) return static_cast<uint8_t>(code);
  return std::nullopt;
}
