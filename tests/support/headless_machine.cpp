// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/headless_machine.h"

#include <gtest/gtest.h>

#include "platform/drive/drive_state.h"
#include "platform/run/run_state.h"
#include "platform/shell/shell_state.h"

namespace testing_support {
namespace {

void FailTest(const char* message) {
  ADD_FAILURE() << message;
}

}  // namespace

// Every test starts on a machine as at program start, whatever the test before it left.
HeadlessMachine::HeadlessMachine(uint8_t rows) : device_(rows) {
  platform::drive::ResetDriveState();
  platform::run::ResetRunState();
  platform::shell::ResetShellState();
  platform::SetScriptExhaustedHandler(FailTest);
  platform::InstallDevice(&device_);
}

HeadlessMachine::~HeadlessMachine() {
  platform::CloseDisplay();
}

}  // namespace testing_support
