// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The keyboard hand-off: a command line placed into the keyboard buffer for the command
// interpreter that started the front-end, read once the front-end has ended.
#include <cstdint>

#include "platform/base/text.h"

// The character that ends a command line handed off, as Enter types it.
constexpr uint8_t kCarriageReturn = 13;

// Clears the screen and stores every character of text with scan code 0. Whoever hands off
// ends the main loop by saying so to it.
void HandOff(const Text& text);
