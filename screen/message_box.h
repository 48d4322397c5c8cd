// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The message box of the screens that tell why something cannot be done: black on white in the
// middle of the screen, its message written by the caller, closed by any key.
#include <functional>

// Draws the box and makes its inside the window, lets writeMessage write the message there (as
// colour text), ends it with "Press Any Key" and waits for the key. The window and the screen
// under the box are the caller's to put back.
void ShowMessageBox(const std::function<void()>& writeMessage);
// An extended key is taken whole, so that its scan code is not read later as a typed letter.
void WaitForAnyKey();
