// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The names of the main screen's nine PWAD slots, as the front-end holds them between reading
// them from the stub's file and writing them back.
#include <array>

#include "platform/base/text.h"

constexpr unsigned kPwadSlots = 9;

// A slot's name (length 0 to 12); its first 12 cells are the image written into the file, so
// the cells behind the name hold spaces.
using SlotText = Text;
// Slots 1 to 9; index 0 is not used.
using SlotList = std::array<SlotText, kPwadSlots + 1>;
