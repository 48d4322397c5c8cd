// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The display and keyboard behind the BIOS services. Two devices implement it: the terminal,
// for a program a user runs, and the headless one, for tests. The BIOS state they show (video
// memory, cursor type and position, border, blink, loaded glyphs) lives in bios.h; a device
// reads it from there.
#include <cstdint>

namespace platform {

class Device {
 public:
  virtual ~Device() = default;
  // Rows of the screen (25, 43 or 50), fixed while the program runs.
  virtual uint8_t Rows() const = 0;
  // Rows the user sees of it: fewer only where the terminal leaves a row out.
  virtual uint8_t ShownRows() const { return Rows(); }
  // Shows the machine's state as it stands; called before the program waits for a key.
  virtual void Present() = 0;
  // The user's next keystroke (character low, scan code high). With wait, blocks until one
  // comes; without, returns false at once when none is there.
  virtual bool NextKeystroke(uint16_t& keystroke, bool wait) = 0;
  // Around a child program: hand the terminal back in its normal state, then take it again and
  // redraw the visible page. Suspend says whether the display keeps its screen for the child
  // (the child then draws there without entering or leaving it).
  virtual bool Suspend() = 0;
  virtual void Resume() = 0;
  // At the program's end: restore the terminal completely.
  virtual void Close() = 0;
};

// Installs a device (the headless one, or a terminal device over test streams) after resetting
// the machine state.
void InstallDevice(Device* device);
// The device in use; a do-nothing device until one is installed.
Device& CurrentDevice();
// Closes the device in use and goes back to the do-nothing one.
void CloseDisplay();

// Blank visible page (spaces in attribute 7), full-screen window, cursor at (1, 1), attribute 7,
// empty keyboard buffer, default cursor type, border 0, blinking on, no glyphs, a fresh heap.
void ResetMachine(uint8_t rows);

}  // namespace platform
