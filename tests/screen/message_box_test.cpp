// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "screen/colour_codes.h"
#include "screen/colour_text.h"
#include "tests/support/screen_rows.h"
#include "tests/support/toolkit_machine.h"

namespace {

using bios::ExtendedKey;
using testing_support::Filled;
using testing_support::Repeat;
using testing_support::TextRows;
using Rows = std::vector<std::string>;
using MessageBox = testing_support::ToolkitTest;

std::string Inside(const std::string& text) {
  return "│" + Filled(text, 59) + "│";
}

// The message is the caller's, written inside the frame; the prompt follows it after a blank
// line, and an arrow key closing the box leaves nothing behind to be read as a letter.
TEST_F(MessageBox, FramesTheCallersMessageAndTakesTheClosingKeyWhole) {
  Rows box;
  keys().Pause([&] { box = TextRows({10, 8, 70, 13}); }).Extended(ExtendedKey::kRight).Type("a");
  ShowMessageBox([] {
    WriteColourText(Text(" first line") + Code(kLineEndCode) + " second line" + Code(kLineEndCode));
  });
  EXPECT_EQ(box, (Rows{
                     "┌" + Repeat("─", 59) + "┐",
                     Inside(" first line"),
                     Inside(" second line"),
                     Inside(""),
                     Inside("                      Press Any Key"),
                     Inside(""),
                 }));
  EXPECT_EQ(crt::ReadKey(), 'a');
}

}  // namespace
