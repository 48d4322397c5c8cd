#pragma once
// The colour-text control codes the front-end's screens write, and a text of one code.
#include <cstdint>

#include "platform/text.h"

namespace colour_code {
constexpr uint8_t kRed = 4;
constexpr uint8_t kMagenta = 5;
constexpr uint8_t kLightGreen = 10;
constexpr uint8_t kLineEnd = 13;
constexpr uint8_t kWhite = 16;  // foreground 15
constexpr uint8_t kBlack = 18;  // foreground 0
}  // namespace colour_code

inline Text Code(uint8_t code) {
  return Text::Char(code);
}
