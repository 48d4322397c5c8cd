// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the screen toolkit keeps for the whole run: one record, so that one reset puts it back as
// at program start, as the front-end's and the machine's own records do.
#include <cstdint>

constexpr unsigned kScreenSlots = 8;

struct ScreenState {
  // Rows of the screen; every screen copy covers rows * 160 bytes.
  uint8_t rows = 0;
  // Slots 1 to 8 at their own index: a heap block, or nullptr where the copy is off screen or
  // missing. Each keeps the size of its copy, so that a change of rows between save and restore
  // can neither copy past the block nor give back the wrong amount of heap.
  uint8_t* slots[kScreenSlots + 1] = {};
  uint16_t slotPageBytes[kScreenSlots + 1] = {};
};

ScreenState& CurrentScreenState();
// Forgets the rows and every slot without releasing its block, as at program start.
void ResetScreenState();

// The rows by the name the screens use.
extern uint8_t& ScreenRows;
