// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The front-end's first and last steps: the game directory, the configuration, the screen, the
// stub check and its slots at the start; the user's screen, the banner, the slots and the
// configuration at the end.
#include "platform/base/text.h"

// "VANTOR v1.1" in white, light magenta and magenta, and a line end.
extern const Text Banner;

// Runs everything up to the main screen with its catalogue. False when the front-end has said
// why it cannot go on and must end at once, without the main loop and without ShutDown.
bool StartUp();
// False when a "Could not save" line was written.
bool ShutDown();
