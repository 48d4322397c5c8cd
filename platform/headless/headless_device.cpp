// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/headless/headless_device.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

ScriptExhaustedHandler exhaustedHandler = nullptr;

// A program that ignores Esc would read past the end forever; after this many reads the run is
// stopped instead of hanging the test suite.
constexpr unsigned kReadsPastEndBeforeAbort = 1000;

}  // namespace

void SetScriptExhaustedHandler(ScriptExhaustedHandler handler) {
  exhaustedHandler = handler;
}

HeadlessDevice& HeadlessDevice::Type(std::string_view characters) {
  for (char c : characters) Key(bios::AsciiKeystroke(static_cast<uint8_t>(c)));
  return *this;
}

HeadlessDevice& HeadlessDevice::Key(uint16_t keystroke) {
  script_.push_back(Step{keystroke, false, {}});
  return *this;
}

HeadlessDevice& HeadlessDevice::Pause(std::function<void()> look) {
  script_.push_back(Step{0, true, std::move(look)});
  return *this;
}

bool HeadlessDevice::NextKeystroke(uint16_t& keystroke, bool wait) {
  while (!script_.empty() && script_.front().pause) {
    if (!wait) return false;
    std::function<void()> look = std::move(script_.front().look);
    script_.pop_front();
    if (look) look();  // may add to the script
  }
  if (script_.empty()) {
    if (!wait) return false;
    ReadPastEnd(keystroke);
    return true;
  }
  keystroke = script_.front().keystroke;
  script_.pop_front();
  return true;
}

void HeadlessDevice::ReadPastEnd(uint16_t& keystroke) {
  ++readsPastEnd_;
  if (readsPastEnd_ == 1 && exhaustedHandler != nullptr) {
    exhaustedHandler("the program waited for a key after the end of the key script");
  }
  if (readsPastEnd_ >= kReadsPastEndBeforeAbort) {
    std::fputs("headless device: the program keeps reading past the key script; stopped\n", stderr);
    std::abort();
  }
  keystroke = bios::kEscKeystroke;
}

}  // namespace platform
