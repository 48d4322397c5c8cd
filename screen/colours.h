// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The sixteen colours of the text mode, as an attribute's foreground or background nibble takes
// them (a background above 7 shows bright, since blinking is off).
#include <cstdint>

constexpr uint8_t kBlack = 0;
constexpr uint8_t kBlue = 1;
constexpr uint8_t kGreen = 2;
constexpr uint8_t kCyan = 3;
constexpr uint8_t kRed = 4;
constexpr uint8_t kMagenta = 5;
constexpr uint8_t kBrown = 6;
constexpr uint8_t kLightGrey = 7;
constexpr uint8_t kDarkGrey = 8;
constexpr uint8_t kLightBlue = 9;
constexpr uint8_t kLightGreen = 10;
constexpr uint8_t kLightCyan = 11;
constexpr uint8_t kLightRed = 12;
constexpr uint8_t kLightMagenta = 13;
constexpr uint8_t kYellow = 14;
constexpr uint8_t kWhite = 15;

// A foreground and a background, as a screen draws one kind of text.
struct ColourPair {
  uint8_t fg, bg;
};
