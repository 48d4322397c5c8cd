// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The small text operations that the screens share.
#include <cstdint>

#include "platform/base/text.h"

Text NumberToText(int32_t n);
int32_t TextToNumber(const Text& text);
Text YesNo(bool flag);
Text PadRight(const Text& text, uint8_t width);
