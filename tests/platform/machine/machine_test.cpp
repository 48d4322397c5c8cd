// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bios.h"
#include "platform/console.h"
#include "platform/machine/device.h"
#include "tests/support/headless_machine.h"
#include "tests/support/screen_rows.h"

namespace {

using bios::ExtendedKey;
using testing_support::HeadlessMachine;

// Drives the screen, the keyboard buffer and the input device through the calls a program makes,
// with scripted keys in place of a user. A read looks in the keyboard buffer first and then asks
// the installed device; when neither has a key to give, a waiting read gets Esc, 0x011B. The
// machine is shared state, so the tests that install a device of their own close the display
// before that device goes out of scope.
TEST(Machine, StartsWithABlankPageAndTheWholeScreenAsWindow) {
  for (uint8_t rows : {uint8_t{25}, uint8_t{43}, uint8_t{50}}) {
    HeadlessMachine machine(rows);
    const uint8_t* video = bios::VideoMemory();
    EXPECT_EQ(video[0], ' ') << +rows;
    // A cell is a character byte and an attribute byte, so a row of 80 takes 160. With 25 rows the
    // last attribute is byte 3999, and byte 4000 lies past the page.
    EXPECT_EQ(video[rows * 160 - 1], 7) << +rows;
    EXPECT_EQ(video[rows * 160], 0) << +rows;
    // Row in the high byte, column in the low one, both counted from 0: 25 rows give 0x184F.
    // WhereX below counts from 1.
    EXPECT_EQ(crt::WindMax(), ((rows - 1) << 8) | 79) << +rows;
    EXPECT_EQ(crt::TextAttr(), 7);
    EXPECT_EQ(crt::WhereX(), 1);
    EXPECT_TRUE(bios::Blinking());
    EXPECT_EQ(bios::LoadedGlyph('A'), nullptr);
  }
}

TEST(Machine, ReadKeystrokeTakesTheBufferFirstAndPresentsOnlyBeforeWaiting) {
  HeadlessMachine machine;
  machine.keys().Type("b");
  bios::StoreKeystroke(0x1E61);
  EXPECT_EQ(bios::ReadKeystroke(), 0x1E61);
  EXPECT_EQ(machine.device().Presents(), 0u);
  // The scan code is in the high byte and the character in the low one: 0x30 and 0x62, "b".
  EXPECT_EQ(bios::ReadKeystroke(), 0x3062);
  EXPECT_EQ(machine.device().Presents(), 1u);
}

TEST(Machine, APauseMeansNoKeyWaitsUntilTheProgramWaits) {
  HeadlessMachine machine;
  std::string seen;
  // The callback runs when a waiting read reaches the pause. The two status checks do not get past
  // it, so it sees the "hi" written after them.
  machine.keys().Pause([&] { seen = testing_support::TextRows({1, 1, 2, 1})[0]; }).Type("x");
  EXPECT_EQ(dos::CheckInputStatus(), 0x00);
  EXPECT_EQ(dos::CheckInputStatus(), 0x00);
  crt::Write("hi");
  EXPECT_EQ(bios::ReadKeystroke() & 0xFF, 'x');
  EXPECT_EQ(seen, "hi");
}

TEST(Machine, CheckInputStatusConsumesNothing) {
  HeadlessMachine machine;
  machine.keys().Type("q");
  EXPECT_EQ(dos::CheckInputStatus(), 0xFF);
  EXPECT_EQ(dos::CheckInputStatus(), 0xFF);
  EXPECT_EQ(bios::ReadKeystroke(), 0x1071);
  EXPECT_EQ(dos::CheckInputStatus(), 0x00);
}

TEST(Machine, KeysMayBeAddedToTheScriptWhileTheProgramRuns) {
  HeadlessMachine machine;
  // The script is empty once the pause is taken, so the read has to look at it again after the
  // callback.
  machine.keys().Pause([&] { machine.keys().Extended(ExtendedKey::kDelete); });
  EXPECT_EQ(bios::ReadKeystroke(), 0x5300);
}

TEST(Machine, AReadPastTheScriptFailsTheTestAndGetsEsc) {
  uint16_t keystroke = 0;
  // The machine lives only inside the block, so the keystroke is kept outside it for the check
  // below.
  EXPECT_NONFATAL_FAILURE(
      {
        HeadlessMachine machine;
        keystroke = bios::ReadKeystroke();
      },
      "after the end of the key script");
  EXPECT_EQ(keystroke, 0x011B);
}

TEST(Machine, TheKeyboardBufferHolds127KeystrokesAndLosesTheRest) {
  HeadlessMachine machine;
  for (unsigned i = 0; i < 127; ++i) EXPECT_TRUE(bios::StoreKeystroke(static_cast<uint16_t>(i)));
  EXPECT_FALSE(bios::StoreKeystroke(0x1C0D));
  EXPECT_EQ(bios::KeyBuffer().Count(), 127u);
  // The refused keystroke pushed nothing out: the oldest, 0, still comes first.
  EXPECT_EQ(bios::ReadKeystroke(), 0);
}

TEST(Machine, LoadedGlyphsAreKeptSixteenBytesEachZeroPadded) {
  HeadlessMachine machine;
  const uint8_t shapes[2 * 14] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
  bios::LoadUserFont(shapes, 14, 2, 255);  // the second shape would be code 256: dropped
  const uint8_t* glyph = bios::LoadedGlyph(255);
  ASSERT_NE(glyph, nullptr);
  EXPECT_EQ(glyph[0], 1);
  EXPECT_EQ(glyph[13], 14);
  EXPECT_EQ(glyph[14], 0);
  EXPECT_EQ(glyph[15], 0);
  // Code 256 cut to a byte would be 0, so a null here shows that the dropped shape did not wrap
  // round.
  EXPECT_EQ(bios::LoadedGlyph(0), nullptr);
}

TEST(Machine, WithoutADeviceAWaitingReadGetsEsc) {
  platform::CloseDisplay();
  platform::ResetMachine(25);
  EXPECT_EQ(platform::CurrentDevice().Rows(), 25);
  EXPECT_EQ(bios::ReadKeystroke(), 0x011B);
  EXPECT_EQ(dos::CheckInputStatus(), 0);
}

// A device whose input has ended: no key, waiting or not.
class EndedDevice final : public platform::Device {
 public:
  uint8_t Rows() const override { return 43; }
  void Present() override {}
  // False even when asked to wait means that no key will ever come, which is why the read below
  // gets Esc instead of hanging.
  bool NextKeystroke(uint16_t&, bool) override { return false; }
  bool Suspend() override { return false; }
  void Resume() override {}
  void Close() override {}
};

TEST(Machine, ADeviceWithoutInputGivesEscToAWaitingRead) {
  EndedDevice device;
  platform::InstallDevice(&device);
  // The screen takes its height from the device's Rows() when the device is installed.
  EXPECT_EQ(crt::ScreenHeight(), 43);
  EXPECT_EQ(bios::ReadKeystroke(), 0x011B);
  EXPECT_FALSE(crt::KeyPressed());
  platform::CloseDisplay();
}

TEST(Machine, CloseDisplayClosesTheDeviceAndKeepsTheKeyboardBuffer) {
  platform::HeadlessDevice device;
  platform::InstallDevice(&device);
  bios::StoreKeystroke(0x2044);
  platform::CloseDisplay();
  EXPECT_TRUE(device.Closed());
  // The machine must let go of the device here, since the local object dies at the end of the
  // test.
  EXPECT_EQ(&platform::CurrentDevice() == &device, false);
  EXPECT_EQ(bios::KeyBuffer().Count(), 1u);
}

}  // namespace
