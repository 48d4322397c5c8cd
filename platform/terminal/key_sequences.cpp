// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/key_sequences.h"

#include <array>

#include "platform/base/ascii_case.h"
#include "platform/base/cp437.h"
#include "platform/scan_codes.h"

namespace platform::terminal {
namespace {

using bios::AltKeystroke;
using bios::AsciiKeystroke;
using bios::ExtendedKey;
using bios::FunctionKey;
using bios::Keystroke;

struct FinalKey {
  uint8_t final;
  uint16_t keystroke;
};

// CSI or SS3 followed by a letter (with any modifier parameters before it).
constexpr std::array<FinalKey, 11> kLetterKeys = {{
    {'A', Keystroke(ExtendedKey::kUp)},
    {'B', Keystroke(ExtendedKey::kDown)},
    {'C', Keystroke(ExtendedKey::kRight)},
    {'D', Keystroke(ExtendedKey::kLeft)},
    {'H', Keystroke(ExtendedKey::kHome)},
    {'F', Keystroke(ExtendedKey::kEnd)},
    {'P', FunctionKey(1)},
    {'Q', FunctionKey(2)},
    {'R', FunctionKey(3)},
    {'S', FunctionKey(4)},
    {'Z', Keystroke(ExtendedKey::kShiftTab)},
}};
static_assert(kLetterKeys.size() == 11);

// CSI number ~, by number (0: no key). 7 and 8 are rxvt's Home and End.
constexpr std::array<uint16_t, 25> kTildeKeys = {
    0,
    Keystroke(ExtendedKey::kHome),
    Keystroke(ExtendedKey::kInsert),
    Keystroke(ExtendedKey::kDelete),
    Keystroke(ExtendedKey::kEnd),
    Keystroke(ExtendedKey::kPageUp),
    Keystroke(ExtendedKey::kPageDown),
    Keystroke(ExtendedKey::kHome),
    Keystroke(ExtendedKey::kEnd),
    0,
    0,
    FunctionKey(1),
    FunctionKey(2),
    FunctionKey(3),
    FunctionKey(4),
    FunctionKey(5),
    0,
    FunctionKey(6),
    FunctionKey(7),
    FunctionKey(8),
    FunctionKey(9),
    FunctionKey(10),
    0,
    FunctionKey(11),
    FunctionKey(12),
};
static_assert(kTildeKeys.size() == 25);

bool IsPrivateMarker(uint8_t byte) {
  return byte >= '<' && byte <= '?';
}

// The first parameter's number; nothing when it has no digits or is too long to be a key.
std::optional<unsigned> FirstNumber(std::span<const uint8_t> params) {
  unsigned number = 0;
  unsigned digits = 0;
  for (uint8_t byte : params) {
    if (byte == ';') break;
    if (byte < '0' || byte > '9' || ++digits > 3) return std::nullopt;
    number = number * 10 + (byte - '0');
  }
  if (digits == 0) return std::nullopt;
  return number;
}

// The number of the field'th ';'-separated parameter, its ':' sub-parameters left out;
// nothing when it has no digits or is longer than any code point.
std::optional<unsigned> FieldNumber(std::span<const uint8_t> params, unsigned field) {
  unsigned number = 0;
  unsigned digits = 0;
  bool inSubParameter = false;
  for (uint8_t byte : params) {
    if (byte == ';') {
      if (field == 0) break;
      --field;
      inSubParameter = false;
      continue;
    }
    if (field > 0 || inSubParameter) continue;
    if (byte == ':') {
      inSubParameter = true;
      continue;
    }
    if (byte < '0' || byte > '9' || ++digits > 7) return std::nullopt;
    number = number * 10 + (byte - '0');
  }
  if (field > 0 || digits == 0) return std::nullopt;
  return number;
}

// A character key with modifiers, as xterm's CSI 27;m;c~ and the CSI c;m u form give it: m is
// 1 + the modifier bits (Shift 1, Alt 2, Ctrl 4, Meta 8), c the character's code point. Alt or
// Meta with a letter is the letter key without a character, as an Esc prefix gives it; with
// anything else there is no keystroke.
std::optional<uint16_t> ModifiedCharacter(std::optional<unsigned> code,
                                          std::optional<unsigned> modifiers) {
  if (!code) return std::nullopt;
  const unsigned bits = modifiers && *modifiers > 0 ? *modifiers - 1 : 0;
  const bool alt = (bits & 0x0Au) != 0;
  const bool ctrl = (bits & 0x04u) != 0;
  if (alt) {
    if (!IsAsciiLetter(*code)) return std::nullopt;
    return AltKeystroke(static_cast<uint8_t>(*code));
  }
  if (*code < 0x80) {
    const auto byte = static_cast<uint8_t>(ctrl && IsAsciiLetter(*code) ? *code & 0x1Fu : *code);
    return AsciiKeystroke(byte);
  }
  if (const std::optional<uint8_t> cp437 = Cp437FromUnicode(*code)) return Keystroke(*cp437, 0);
  return std::nullopt;
}

std::optional<uint16_t> TildeKeystroke(std::span<const uint8_t> params) {
  const std::optional<unsigned> number = FirstNumber(params);
  if (number == 27u) return ModifiedCharacter(FieldNumber(params, 2), FieldNumber(params, 1));
  if (!number || *number >= kTildeKeys.size() || kTildeKeys[*number] == 0) return std::nullopt;
  return kTildeKeys[*number];
}

}  // namespace

std::optional<uint16_t> SequenceKeystroke(uint8_t final, std::span<const uint8_t> params) {
  // Mouse reports, focus events and other replies carry a private marker: never keys.
  if (!params.empty() && IsPrivateMarker(params[0])) return std::nullopt;
  if (final == '~') return TildeKeystroke(params);
  if (final == 'u') return ModifiedCharacter(FieldNumber(params, 0), FieldNumber(params, 1));
  for (const FinalKey& key : kLetterKeys)
    if (key.final == final) return key.keystroke;
  return std::nullopt;
}

}  // namespace platform::terminal
