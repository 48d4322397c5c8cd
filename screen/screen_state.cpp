// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/screen_state.h"

namespace {
// Keeps the toolkit's single record; ScreenRows is bound to a field inside it, so a reset, which
// assigns in place, zeroes ScreenRows too.
ScreenState state;
}  // namespace

ScreenState& CurrentScreenState() {
  return state;
}

void ResetScreenState() {
  state = ScreenState{};
}

uint8_t& ScreenRows = state.rows;
