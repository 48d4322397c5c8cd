// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The device for tests: video memory stays in bios:: for the test to read cell by cell, and the
// keyboard is a script of keystrokes and pauses that the test writes, before or during the run.
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>

#include "platform/machine/device.h"
#include "platform/scan_codes.h"

namespace platform {

// Called when a program waits for a key past the end of the script; the test-support library
// installs one that records a test failure. The read then gets Esc, so that every loop ends; a
// program that still reads on is stopped after 1000 such reads rather than hang the test run.
using ScriptExhaustedHandler = void (*)(const char* message);
void SetScriptExhaustedHandler(ScriptExhaustedHandler handler);

class HeadlessDevice final : public Device {
 public:
  explicit HeadlessDevice(uint8_t rows = 25) : rows_(rows) {}

  // The script, in the order the program will read it.
  HeadlessDevice& Type(std::string_view characters);  // each with its key's scan code
  HeadlessDevice& Key(uint16_t keystroke);
  HeadlessDevice& Extended(bios::ExtendedKey key) { return Key(bios::Keystroke(key)); }
  // A moment where the user types nothing: a program that asks whether a key waits hears no.
  // A program that waits goes past it; the look, if given, runs then (after the screen was
  // presented), so the test can inspect the screen at that moment.
  HeadlessDevice& Pause(std::function<void()> look = {});

  bool ScriptDone() const { return script_.empty(); }
  unsigned Presents() const { return presents_; }
  unsigned Suspends() const { return suspends_; }
  unsigned Resumes() const { return resumes_; }
  bool Closed() const { return closed_; }
  unsigned ReadsPastEnd() const { return readsPastEnd_; }

  uint8_t Rows() const override { return rows_; }
  void Present() override { ++presents_; }
  bool NextKeystroke(uint16_t& keystroke, bool wait) override;
  bool Suspend() override {
    ++suspends_;
    return false;
  }
  void Resume() override { ++resumes_; }
  void Close() override { closed_ = true; }

 private:
  struct Step {
    uint16_t keystroke = 0;
    bool pause = false;
    std::function<void()> look;
  };
  void ReadPastEnd(uint16_t& keystroke);

  uint8_t rows_;
  std::deque<Step> script_;
  unsigned presents_ = 0;
  unsigned suspends_ = 0;
  unsigned resumes_ = 0;
  unsigned readsPastEnd_ = 0;
  bool closed_ = false;
};

}  // namespace platform
