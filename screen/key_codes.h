#pragma once
// The key codes the settings screens answer, as ReadKeyCode delivers them, and the one way all
// their cursors move.
#include <cstdint>

constexpr uint8_t kEnterKey = 13, kEscKey = 27, kSpaceKey = 32, kUpKey = 200, kDownKey = 208;

// Position 1..count moved by step, running round: before 1 comes count, after count comes 1.
constexpr uint8_t StepRound(uint8_t position, int step, uint8_t count) {
  const int next = position + step;
  if (next < 1) return count;
  if (next > count) return 1;
  return static_cast<uint8_t>(next);
}
