// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A test's own machine: resets the drive's, the run's and the shell's records, installs the
// headless device with the given rows (which resets video memory, console, keyboard buffer and
// heap) and closes it at the end of the test. A program that waits for a key past the end of
// the script fails the test and gets Esc.
#include <cstdint>

#include "platform/headless/headless_device.h"

namespace testing_support {

class HeadlessMachine {
 public:
  explicit HeadlessMachine(uint8_t rows = 25);
  ~HeadlessMachine();
  HeadlessMachine(const HeadlessMachine&) = delete;
  HeadlessMachine& operator=(const HeadlessMachine&) = delete;

  // The key script and what the program did with the display.
  platform::HeadlessDevice& keys() { return device_; }
  platform::HeadlessDevice& device() { return device_; }

 private:
  platform::HeadlessDevice device_;
};

}  // namespace testing_support
