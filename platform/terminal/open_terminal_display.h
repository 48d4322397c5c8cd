// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The terminal display: the device a program a user runs draws on.
namespace platform {

struct DisplayOptions {
  // Print the rows above the cursor that differ from the blank start page to the normal screen
  // after the restore (the front-end's closing line or start-up message).
  bool carryLastScreen = false;
};

// The one place that chooses the device. Opens the terminal display; without a terminal it
// writes one line on stderr and returns false (the caller then exits with status 1).
bool OpenTerminalDisplay(const DisplayOptions& options);

}  // namespace platform
