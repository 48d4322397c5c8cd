// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The key codes the screens answer, as ReadKeyCode delivers them (a character code, or the scan
// code + 128 for a key without one), and the one way all their cursors move.
#include <cstdint>

#include "platform/scan_codes.h"

constexpr uint8_t KeyCodeOfScan(uint8_t scanCode) {
  return static_cast<uint8_t>(scanCode + 128);
}
constexpr uint8_t KeyCodeOf(bios::ExtendedKey key) {
  return KeyCodeOfScan(static_cast<uint8_t>(key));
}

constexpr uint8_t kBackspaceKey = 8;
constexpr uint8_t kEnterKey = 13;
constexpr uint8_t kEscKey = bios::kEsc;
constexpr uint8_t kSpaceKey = 32;
constexpr uint8_t kAltNKey = KeyCodeOfScan(bios::AltKeystroke('N') >> 8);
constexpr uint8_t kHomeKey = KeyCodeOf(bios::ExtendedKey::kHome);
constexpr uint8_t kUpKey = KeyCodeOf(bios::ExtendedKey::kUp);
constexpr uint8_t kPgUpKey = KeyCodeOf(bios::ExtendedKey::kPageUp);
constexpr uint8_t kLeftKey = KeyCodeOf(bios::ExtendedKey::kLeft);
constexpr uint8_t kRightKey = KeyCodeOf(bios::ExtendedKey::kRight);
constexpr uint8_t kEndKey = KeyCodeOf(bios::ExtendedKey::kEnd);
constexpr uint8_t kDownKey = KeyCodeOf(bios::ExtendedKey::kDown);
constexpr uint8_t kPgDnKey = KeyCodeOf(bios::ExtendedKey::kPageDown);

// Position 1..count moved by step, running round: before 1 comes count, after count comes 1.
constexpr uint8_t StepRound(uint8_t position, int step, uint8_t count) {
  const int next = position + step;
  if (next < 1) return count;
  if (next > count) return 1;
  return static_cast<uint8_t>(next);
}
