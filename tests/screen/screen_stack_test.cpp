// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/screen_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/bios.h"
#include "platform/console.h"
#include "platform/machine/heap.h"
#include "screen/boxes.h"
#include "screen/colour_text.h"
#include "screen/screen_state.h"
#include "screen/window_state.h"
#include "tests/support/screen_rows.h"
#include "tests/support/toolkit_machine.h"

namespace {

using testing_support::ToolkitMachine;
using testing_support::ToolkitTest;
using ScreenStack = ToolkitTest;

// What a save must bring back: the page, the attribute, the window and the cursor.
struct Moment {
  // Two bytes for each cell, character and attribute, so 160 for a row of 80; only the rows in use
  // are kept.
  std::vector<uint8_t> page;
  uint8_t attribute;
  // Window corners with the column in the low byte and the row in the high byte, both counted from
  // 0.
  uint16_t windMin, windMax;
  uint8_t x, y;
  bool operator==(const Moment&) const = default;
};

// Copies the page out of video memory, so that a moment keeps its contents while later scenes are
// drawn over it.
Moment Now() {
  const uint8_t* video = bios::VideoMemory();
  return {std::vector<uint8_t>(video, video + ScreenRows * 160),
          crt::TextAttr(),
          crt::WindMin(),
          crt::WindMax(),
          crt::WhereX(),
          crt::WhereY()};
}

// Gives a screen that differs for each colour, since the box's place and colours and the current
// attribute all follow from it. The largest value used here is 12, which puts the box at 12,12 to
// 32,17.
void DrawScene(uint8_t colour) {
  // Comes first, because ClrScr clears only the current window and an earlier step may have left a
  // small one.
  crt::Window(1, 1, 80, ScreenRows);
  SetColours(colour, static_cast<uint8_t>(colour + 1));
  crt::ClrScr();
  DrawSingleBox(colour, colour, static_cast<uint8_t>(colour + 20), static_cast<uint8_t>(colour + 5),
                15, colour);
  WriteAt(2, 2, "scene");
}

TEST_F(ScreenStack, RestoreBringsBackPageAttributeWindowAndCursor) {
  DrawScene(1);
  const Moment saved = Now();
  SaveScreen(2);
  DrawScene(7);
  RestoreScreen(2);
  EXPECT_EQ(Now(), saved);
  DrawScene(3);
  const Moment after = Now();
  RestoreScreen(2);  // the slot is empty again, and its off-screen copy was never written
  EXPECT_NE(Now().page, saved.page);
  EXPECT_EQ(Now().attribute, after.attribute);
}

TEST_F(ScreenStack, NestedSavesComeBackInReverseOrder) {
  std::vector<Moment> moments;
  for (uint8_t slot : {uint8_t{1}, uint8_t{2}, uint8_t{3}}) {
    DrawScene(static_cast<uint8_t>(slot * 2));
    moments.push_back(Now());
    SaveScreen(slot);
  }
  // Covers the screen once more, so that the restore of slot 3 also has something to undo.
  DrawScene(12);
  for (uint8_t slot : {uint8_t{3}, uint8_t{2}, uint8_t{1}}) {
    RestoreScreen(slot);
    EXPECT_EQ(Now(), moments[slot - 1u]) << "slot " << +slot;
  }
}

TEST(ScreenStackOf50Rows, TheThirdSaveGoesToVideoMemoryBeyondThePage) {
  ToolkitMachine machine(50);
  // These two saves use up the heap's room for pages, which sends the third one to video memory.
  SaveScreen(1);
  SaveScreen(2);
  DrawScene(4);
  const Moment third = Now();
  SaveScreen(3);
  const uint8_t* video = bios::VideoMemory();
  // A page of 50 rows is 50 * 160 = 8000 bytes, and slot 3 has its copy at 3 * 8000 = 24000.
  EXPECT_TRUE(std::equal(video, video + 8000, video + 24000));
  DrawScene(9);
  crt::Window(5, 5, 10, 10);
  const Moment beforeRestore = Now();
  RestoreScreen(3);
  const Moment restored = Now();
  EXPECT_EQ(restored.page, third.page);
  // The off-screen copy brings back no window state, so attribute, window and cursor stay as they
  // were just before the restore.
  EXPECT_EQ(restored.attribute, beforeRestore.attribute);
  EXPECT_EQ(restored.windMin, beforeRestore.windMin);
  EXPECT_EQ(restored.x, beforeRestore.x);
}

TEST(ScreenStackOnAFullHeap, AnOffScreenCopyPastTheAdaptersMemoryIsDropped) {
  ToolkitMachine machine(50);
  // An empty heap forces even the first save off screen. Slot 4 starts at 4 * 8000 = 32000, and
  // its 8000 bytes would run past the 32768 of a colour adapter's text memory.
  dos::ResetHeap(0);
  DrawScene(2);
  const Moment saved = Now();
  SaveScreen(4);  // would lie at 32000 to 40000
  DrawScene(5);
  RestoreScreen(4);
  EXPECT_NE(Now().page, saved.page);
}

TEST_F(ScreenStack, SlotsOutsideOneToEightDoNothing) {
  DrawScene(1);
  // Takes all of video memory and not just the visible page, since a stray save could land beyond
  // it.
  const std::vector<uint8_t> memory(bios::VideoMemory(),
                                    bios::VideoMemory() + bios::kVideoMemorySize);
  for (uint8_t slot : {uint8_t{0}, uint8_t{9}, uint8_t{255}}) {
    SaveScreen(slot);
    RestoreScreen(slot);
  }
  EXPECT_TRUE(std::equal(memory.begin(), memory.end(), bios::VideoMemory()));
  EXPECT_NE(dos::GetMem(16384), nullptr);  // and nothing was taken from the heap
}

TEST(ScreenStackOfTwoBlocks, SavingIntoAFullSlotGivesItsOldBlockBack) {
  ToolkitMachine machine(50);
  SaveScreen(1);
  // If the slot held on to its first block, both blocks would now be taken and the save into slot
  // 2 would go off screen, losing the window state checked below.
  SaveScreen(1);
  DrawScene(6);
  const Moment second = Now();
  SaveScreen(2);  // still finds room for a block, so the window state comes back too
  DrawScene(8);
  RestoreScreen(2);
  EXPECT_EQ(Now(), second);
}

TEST_F(ScreenStack, WindowStateKeepsAttributeCursorAndWindow) {
  crt::Window(10, 5, 30, 15);
  crt::GotoXY(4, 3);
  crt::SetTextAttr(0x5E);
  WindowState handle = nullptr;
  SaveWindowState(handle);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle[0], 0x5E);
  EXPECT_EQ(handle[1], 4);
  EXPECT_EQ(handle[2], 3);
  // Corner 10,5 is 9 and 4 counted from 0, packed as 0x0409; corner 30,15 is 29 and 14, packed as
  // 0x0E1D.
  EXPECT_EQ(handle[3] | handle[4] << 8, 0x0409);
  EXPECT_EQ(handle[5] | handle[6] << 8, 0x0E1D);
  DrawSingleBox(1, 1, 80, 25, 1, 2);
  RestoreWindowState(handle);
  EXPECT_EQ(crt::TextAttr(), 0x5E);
  EXPECT_EQ(crt::WindMin(), 0x0409);
  EXPECT_EQ(crt::WhereX(), 4);
  EXPECT_EQ(crt::WhereY(), 3);
}

TEST_F(ScreenStack, AnEmptyWindowStateRestoresNothing) {
  dos::ResetHeap(0);
  // Starts as something other than null, so the check proves that a save without memory clears the
  // handle.
  WindowState handle = reinterpret_cast<WindowState>(&handle);
  SaveWindowState(handle);
  EXPECT_EQ(handle, nullptr);
  crt::Window(3, 3, 9, 9);
  crt::SetTextAttr(0x21);
  RestoreWindowState(handle);
  EXPECT_EQ(crt::WindMin(), 0x0202);
  EXPECT_EQ(crt::TextAttr(), 0x21);
}

TEST(CopyWords, CopiesWholeWordsLowestAddressFirst) {
  uint8_t memory[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // The first word puts 1 2 over 3 4, and the second then reads that 1 2 and puts it over 5 6.
  // Copying from the top down would have put 3 4 there. The odd fifth byte is not copied, so the 7
  // stays.
  CopyWords(memory, memory + 2, 5);  // two words; the overlap shows the order
  const uint8_t expected[8] = {1, 2, 1, 2, 1, 2, 7, 8};
  EXPECT_TRUE(std::equal(memory, memory + 8, expected));
}

}  // namespace
