#pragma once
// The keyboard hand-off: a command line placed into the keyboard buffer for the command
// interpreter that started the front-end, read once the front-end has ended.
#include <cstdint>

#include "platform/text.h"

// Clears the screen, stores every character of text with scan code 0, and sets LastKey to 27.
void HandOff(const Text& text);
