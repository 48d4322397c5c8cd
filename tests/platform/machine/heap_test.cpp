// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/machine/heap.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Checks the heap through GetMem, FreeMem and ResetHeap, taking the pointers and the distances
// between them as evidence of where blocks lie. The heap is state shared by the whole process, so
// the fixture resets it before and after each test, and a test that wants a small heap resets it
// again with a size. FreeMem is told the size as well as the pointer, and the two must match what
// GetMem handed out.
class Heap : public ::testing::Test {
 protected:
  void SetUp() override { dos::ResetHeap(); }
  void TearDown() override { dos::ResetHeap(); }
};

std::uintptr_t Address(void* block) {
  return reinterpret_cast<std::uintptr_t>(block);
}

TEST_F(Heap, HoldsTwoFiftyRowScreenCopiesButNotThree) {
  void* first = dos::GetMem(8008);
  void* second = dos::GetMem(8008);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(dos::GetMem(8008), nullptr);
  EXPECT_NE(dos::GetMem(360), nullptr);  // what is left: 16384 - 16016 = 368
  dos::FreeMem(first, 8008);
  EXPECT_EQ(dos::GetMem(8008), first);
}

TEST_F(Heap, BlockSizesAreRoundedUpToEightBytes) {
  void* a = dos::GetMem(1);
  void* b = dos::GetMem(9);
  void* c = dos::GetMem(8);
  EXPECT_EQ(Address(b) - Address(a), 8u);
  // The 9 bytes at b take 16, so c begins 16 further on.
  EXPECT_EQ(Address(c) - Address(b), 16u);
  EXPECT_EQ(dos::GetMem(0), nullptr);
}

TEST_F(Heap, FirstFitReusesTheFirstHoleLargeEnough) {
  void* a = dos::GetMem(4000);
  void* b = dos::GetMem(4000);
  void* c = dos::GetMem(4000);
  dos::FreeMem(a, 4000);
  dos::FreeMem(b, 4000);
  EXPECT_EQ(dos::GetMem(8000), a);  // the two holes merged
  EXPECT_NE(c, nullptr);
}

TEST_F(Heap, ResetHeapGivesLessRoomAndVoidsEveryBlock) {
  dos::ResetHeap(4008);
  void* only = dos::GetMem(4008);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(dos::GetMem(8), nullptr);
  dos::ResetHeap(4008);
  // The reset heap starts at the same address again, though the block was never freed.
  EXPECT_EQ(dos::GetMem(4008), only);
}

TEST_F(Heap, FreeingWhatWasNotHandedOutChangesNothing) {
  dos::ResetHeap(64);
  void* a = dos::GetMem(32);
  void* b = dos::GetMem(32);
  dos::FreeMem(a, 64);  // more than was handed out at a: it would take b along
  int local = 0;
  dos::FreeMem(&local, 8);  // not of the heap
  dos::FreeMem(nullptr, 8);
  dos::FreeMem(static_cast<uint8_t*>(a) + 8, 8);  // inside a block
  // The two blocks of 32 fill all 64 bytes, so this succeeds if even one of the calls above freed
  // something.
  EXPECT_EQ(dos::GetMem(8), nullptr);
  dos::FreeMem(b, 32);
  dos::FreeMem(b, 32);  // twice
  EXPECT_EQ(dos::GetMem(32), b);
  EXPECT_EQ(dos::GetMem(8), nullptr);
}

}  // namespace
