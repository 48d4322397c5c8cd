// SPDX-License-Identifier: GPL-2.0-or-later
// Whatever the arguments and keys, the toolkit writes only the visible page and never reads or
// writes outside its memory (the sanitizer build checks the second).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/bios.h"
#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/colour_text.h"
#include "screen/line_editor.h"
#include "tests/support/toolkit_machine.h"

namespace {

using testing_support::ToolkitMachine;

constexpr uint8_t kMarker = 0xAA;

class RandomSession {
 public:
  RandomSession(unsigned seed, ToolkitMachine& machine) : random_(seed), machine_(machine) {}

  uint8_t Byte() { return static_cast<uint8_t>(random_() & 0xFF); }
  uint8_t Small() { return static_cast<uint8_t>(random_() % 90); }

  Text Bytes() {
    Text text;
    for (auto n = random_() % 300; n > 0; --n) text.Append(Byte());
    return text;
  }

  void RunOne() {
    switch (random_() % 7) {
      case 0:
        crt::SetWindowCorners(static_cast<uint16_t>(random_()), static_cast<uint16_t>(random_()));
        return;
      case 1:
        crt::Window(Small(), Small(), Small(), Small());
        return;
      case 2:
        bios::SetCursorPosition(Byte(), Byte());
        return;
      case 3:
        WriteColourTextWithKeys(Bytes());
        return;
      case 4:
        DrawSingleBox(Small(), Small(), Small(), Small(), Byte(), Byte());
        return;
      case 5:
        crt::Write(CentreText(Bytes(), Byte()));
        return;
      default:
        EditWithRandomKeys();
    }
  }

 private:
  // Code 26 waits for a key: give it one for each.
  void WriteColourTextWithKeys(const Text& text) {
    for (unsigned i = 0; i < text.size(); ++i) {
      if (text[i] == 26) machine_.keys().Key(static_cast<uint16_t>(random_()));
    }
    WriteColourText(text);
  }

  // Random keys, then a lone Esc to end the edit whatever they did.
  void EditWithRandomKeys() {
    for (auto n = random_() % 40; n > 0; --n) machine_.keys().Key(static_cast<uint16_t>(random_()));
    machine_.keys().Pause().Key(0x011B).Pause();
    Text text = Bytes();
    int16_t aborted = 0;
    EditLine(Byte(), Byte(), Byte(), Byte(), Byte(), text, aborted);
    while (crt::KeyPressed()) crt::ReadKey();  // what an Esc pair left over
  }

  std::mt19937 random_;
  ToolkitMachine& machine_;
};

TEST(BadInput, RandomArgumentsAndKeysNeverTouchMemoryBeyondThePage) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    const uint8_t rows = seed % 3 == 0 ? 50 : (seed % 3 == 1 ? 25 : 43);
    ToolkitMachine machine(rows);
    uint8_t* video = bios::VideoMemory();
    std::fill(video + rows * 160, video + bios::kVideoMemorySize, kMarker);
    RandomSession session(seed, machine);
    for (int step = 0; step < 40; ++step) session.RunOne();
    EXPECT_TRUE(std::all_of(video + rows * 160, video + bios::kVideoMemorySize,
                            [](uint8_t b) { return b == kMarker; }))
        << "seed " << seed;
  }
}

}  // namespace
