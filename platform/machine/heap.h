// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program's fixed heap, as on DOS: 16 KB that the toolkit's blocks come from. An allocation
// that does not fit gives nullptr and the program goes on.
#include <cstdint>

namespace dos {

constexpr unsigned kHeapSize = 16384;
void* GetMem(uint16_t size);
void FreeMem(void* block, uint16_t size);
// Empties the heap and sets its size (tests give it less); blocks handed out before are void.
void ResetHeap(unsigned size = kHeapSize);

}  // namespace dos
