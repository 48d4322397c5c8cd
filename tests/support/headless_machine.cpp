#include "tests/support/headless_machine.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

void FailTest(const char* message) {
  ADD_FAILURE() << message;
}

}  // namespace

HeadlessMachine::HeadlessMachine(uint8_t rows) : device_(rows) {
  platform::SetScriptExhaustedHandler(FailTest);
  platform::InstallDevice(&device_);
}

HeadlessMachine::~HeadlessMachine() {
  platform::CloseDisplay();
}

}  // namespace testing_support
