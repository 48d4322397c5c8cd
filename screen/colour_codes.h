// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The control codes of a colour-coded text (WriteColourText) that the screens write, and a text
// of one code. A colour code is not the colour it sets: codes 1 to 12 set their own number as
// the foreground, 14 to 16 one less, 18 black.
#include <cstdint>

#include "platform/base/text.h"

constexpr uint8_t kRedCode = 4;
constexpr uint8_t kMagentaCode = 5;
constexpr uint8_t kLightGreenCode = 10;
constexpr uint8_t kLightCyanCode = 11;
constexpr uint8_t kLightRedCode = 12;
constexpr uint8_t kLineEndCode = 13;
constexpr uint8_t kLightMagentaCode = 14;
constexpr uint8_t kYellowCode = 15;
constexpr uint8_t kWhiteCode = 16;
constexpr uint8_t kBlackCode = 18;

inline Text Code(uint8_t code) {
  return Text::Char(code);
}
