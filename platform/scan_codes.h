// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The PC keyboard's scan codes: the key each ASCII character is typed with on a US layout, and
// the keys that have no character.
#include <array>
#include <cstdint>

namespace bios {

// The Esc key's character; its keystroke is AsciiKeystroke(kEsc).
inline constexpr uint8_t kEsc = 0x1B;

// Controls are the Ctrl+letter key of their letter, except Backspace, Tab, Enter and Esc, which
// have keys of their own; 127 (what terminals send for Backspace) is the Backspace key.
inline constexpr std::array<uint8_t, 128> kAsciiScanCodes = {
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x0E, 0x0F, 0x24, 0x25, 0x26, 0x1C, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x01, 0x2B, 0x1B, 0x07, 0x0C,
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29, 0x0E,
};
static_assert(kAsciiScanCodes.size() == 128);

// Keys without a character: the keystroke is character 0 with this scan code.
enum class ExtendedKey : uint8_t {
  kShiftTab = 0x0F,
  kF1 = 0x3B,
  kF10 = 0x44,
  kHome = 0x47,
  kUp = 0x48,
  kPageUp = 0x49,
  kLeft = 0x4B,
  kRight = 0x4D,
  kEnd = 0x4F,
  kDown = 0x50,
  kPageDown = 0x51,
  kInsert = 0x52,
  kDelete = 0x53,
  kF11 = 0x85,
  kF12 = 0x86,
};

constexpr uint16_t Keystroke(uint8_t character, uint8_t scan) {
  return static_cast<uint16_t>(character | scan << 8);
}
constexpr uint16_t Keystroke(ExtendedKey key) {
  return Keystroke(0, static_cast<uint8_t>(key));
}
// The function keys F1 to F10 in order.
constexpr uint16_t FunctionKey(unsigned number) {
  if (number == 11) return Keystroke(ExtendedKey::kF11);
  if (number == 12) return Keystroke(ExtendedKey::kF12);
  return Keystroke(0, static_cast<uint8_t>(static_cast<unsigned>(ExtendedKey::kF1) + number - 1));
}

// The keystroke of an ASCII byte typed on its own.
constexpr uint16_t AsciiKeystroke(uint8_t byte) {
  if (byte == 127) return Keystroke(8, kAsciiScanCodes[127]);
  return Keystroke(byte, kAsciiScanCodes[byte & 0x7F]);
}

// Alt with a letter: no character, the letter key's scan code.
constexpr uint16_t AltKeystroke(uint8_t letter) {
  return Keystroke(0, kAsciiScanCodes[letter & 0x7F]);
}

inline constexpr uint16_t kEscKeystroke = AsciiKeystroke(kEsc);

// The keys that leave the platform's own screens (the list viewer, the notice of a terminal too
// small): Esc, or Q in either case.
constexpr bool IsEscOrQ(uint16_t keystroke) {
  const auto character = static_cast<uint8_t>(keystroke & 0xFF);
  return character == kEsc || character == 'q' || character == 'Q';
}

}  // namespace bios
