#pragma once
// The keyboard hand-off: a command line placed into the keyboard buffer for the command
// interpreter that started the front-end, read once the front-end has ended.
#include <cstdint>

#include "platform/text.h"

// The code of the last key the main loop read, raw (not upper-cased).
extern uint8_t LastKey;

// Clears the screen, stores every character of text with scan code 0, and sets LastKey to 27.
void HandOff(const Text& text);
