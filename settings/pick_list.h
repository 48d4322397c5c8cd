// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The chooser of one value from a short list, drawn as a list box beside a key legend.
#include <cstdint>
#include <span>

#include "platform/base/text.h"
#include "settings/key_legend.h"

struct PickListLayout {
  uint8_t slot;  // the ScreenStack slot that keeps the screen below
  ScreenBox legend;
  ScreenBox list;
  bool legendFirst;  // otherwise the legend is drawn over the list box
};

// Line i shows items[i] and stands for values[i]; both have the same size. The line whose value
// is stored carries the check mark; Space moves the mark, Enter returns the marked value, Esc
// returns stored. A stored value on no line starts the cursor on line 1 with no mark shown.
uint16_t PickList(const PickListLayout& layout, std::span<const Text> items,
                  std::span<const uint16_t> values, uint16_t stored);

// 1, 2, 3, ...: the values of lists whose line number is the value.
inline constexpr uint16_t kLineNumbers[] = {1, 2, 3, 4, 5, 6};
