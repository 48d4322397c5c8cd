// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/keyboard.h"

#include <gtest/gtest.h>

#include "platform/bios.h"
#include "screen/screen_state.h"
#include "tests/support/toolkit_machine.h"

namespace {

using bios::ExtendedKey;
using testing_support::ToolkitTest;
using Keyboard = ToolkitTest;

// Feeds the keyboard routines from a scripted key device and checks what they return and leave in
// the BIOS. StoreKey puts keys into the same buffer that KeyWaiting looks at, while a scripted
// Pause stands for a moment when no key is ready.
TEST_F(Keyboard, ReadKeyCodeGivesTheCharacterOrTheScanCodePlus128) {
  keys()
      .Type(
          "\r\x1b"
          "a")
      .Extended(ExtendedKey::kUp)
      .Extended(ExtendedKey::kDown);
  keys().Extended(ExtendedKey::kDelete).Key(0x3100);  // Alt-N
  // Up has scan code 72, so it reads as 72 + 128 = 200; Alt-N has 49 and reads as 177.
  for (unsigned expected : {13u, 27u, 97u, 200u, 208u, 211u, 177u}) {
    EXPECT_EQ(ReadKeyCode(), expected);
  }
}

TEST_F(Keyboard, ACharacterAbove127ReadsLikeTheExtendedKeyOfItsCodeLess128) {
  // The first key is character 225, the second has scan code 97, and 97 + 128 is 225 too, so a
  // caller cannot tell them apart.
  keys().Key(0x00E1).Key(0x6100);
  EXPECT_EQ(ReadKeyCode(), 225);
  EXPECT_EQ(ReadKeyCode(), 225);
}

// The buffer holds 127 keystrokes; a keystroke that does not fit is lost without notice.
TEST_F(Keyboard, StoreKeyLosesWhatDoesNotFit) {
  for (unsigned i = 0; i < 130; ++i) StoreKey('x');
  StoreKey('\r');
  EXPECT_EQ(bios::KeyBuffer().Count(), 127u);
}

TEST_F(Keyboard, KeyWaitingConsumesNothing) {
  EXPECT_FALSE(KeyWaiting());
  StoreKey('k');
  EXPECT_TRUE(KeyWaiting());
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(bios::KeyBuffer().Count(), 1u);
  EXPECT_EQ(bios::ReadKeystroke(), 0x006B) << "stored as given, with no scan code";
  keys().Pause().Type("z");
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(ReadKeyCode(), 'z');
}

TEST_F(Keyboard, InitScreenToolkitDefaultsUnknownRowCountsTo50AndSpeedsUpTheKeys) {
  for (auto [before, after] :
       {std::pair{0, 50}, {43, 43}, {30, 50}, {23, 23}, {49, 49}, {51, 50}}) {
    // Nonzero values on each round, so that the zeros below can only come from InitScreenToolkit.
    bios::SetTypematic(3, 9);
    ScreenRows = static_cast<uint8_t>(before);
    InitScreenToolkit();
    EXPECT_EQ(ScreenRows, after) << before;
    EXPECT_EQ(bios::TypematicDelay(), 0);
    EXPECT_EQ(bios::TypematicRate(), 0);
  }
}

}  // namespace
