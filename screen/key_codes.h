#pragma once
// The key codes the screens answer, as ReadKeyCode delivers them (a character code, or the scan
// code + 128 for a key without one), and the one way all their cursors move.
#include <cstdint>

constexpr uint8_t kBackspaceKey = 8;
constexpr uint8_t kEnterKey = 13;
constexpr uint8_t kEscKey = 27;
constexpr uint8_t kSpaceKey = 32;
constexpr uint8_t kAltNKey = 177;
constexpr uint8_t kHomeKey = 199;
constexpr uint8_t kUpKey = 200;
constexpr uint8_t kPgUpKey = 201;
constexpr uint8_t kLeftKey = 203;
constexpr uint8_t kRightKey = 205;
constexpr uint8_t kEndKey = 207;
constexpr uint8_t kDownKey = 208;
constexpr uint8_t kPgDnKey = 209;

// Position 1..count moved by step, running round: before 1 comes count, after count comes 1.
constexpr uint8_t StepRound(uint8_t position, int step, uint8_t count) {
  const int next = position + step;
  if (next < 1) return count;
  if (next > count) return 1;
  return static_cast<uint8_t>(next);
}
