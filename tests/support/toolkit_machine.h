// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A headless machine with a fresh screen state, the toolkit started as a program starts it, and
// ScreenRows set to the device's rows as the front-end's start-up sets it. Header-only, so that the
// support library needs nothing above the platform.
#include <gtest/gtest.h>

#include "screen/keyboard.h"
#include "screen/screen_state.h"
#include "tests/support/headless_machine.h"

namespace testing_support {

class ToolkitMachine : public HeadlessMachine {
 public:
  explicit ToolkitMachine(uint8_t rows = 25) : HeadlessMachine(rows) {
    ResetScreenState();
    InitScreenToolkit();
    ScreenRows = rows;
  }
};

// The fixture most screen tests want: a fresh 25-row machine for every test.
class ToolkitTest : public ::testing::Test {
 protected:
  ToolkitMachine machine;
  platform::HeadlessDevice& keys() { return machine.keys(); }
};

}  // namespace testing_support
