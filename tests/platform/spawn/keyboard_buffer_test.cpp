// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/spawn/keyboard_buffer.h"

#include <gtest/gtest.h>

namespace {

// The hand-off lists the waiting keystrokes oldest first through At, also once the queue has
// wrapped past the end of its array.
TEST(KeyboardBuffer, AtGivesTheWaitingKeystrokesOldestFirstAcrossTheWrap) {
  KeyboardBuffer keys;
  for (unsigned i = 0; i < KeyboardBuffer::kCapacity; ++i) keys.Store(static_cast<uint16_t>(i));
  for (unsigned i = 0; i < 100; ++i) keys.Take();
  for (unsigned i = 0; i < 50; ++i) keys.Store(static_cast<uint16_t>(1000 + i));
  ASSERT_EQ(keys.Count(), 77u);
  for (unsigned i = 0; i < keys.Count(); ++i) {
    uint16_t expected = static_cast<uint16_t>(i < 27 ? 100 + i : 1000 + (i - 27));
    EXPECT_EQ(keys.At(i), expected) << "position " << i;
  }
  EXPECT_EQ(keys.Take(), 100u);  // At takes nothing
}

}  // namespace
