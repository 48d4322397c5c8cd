// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Keyboard and cursor services, and the toolkit's start-of-program initialisation.
#include <cstdint>

// A character code, or the scan code + 128 for a key without a character.
uint8_t ReadKeyCode();
// Low byte character code, high byte scan code; a keystroke that does not fit is lost.
void StoreKey(uint16_t code);
bool KeyWaiting();
void SetFastTypematic();
uint16_t GetCursorShape();
void SetCursorShape(uint16_t shape);
void InitScreenToolkit();
